// GLib's headers use names that Qt's keywords would take: GStreamer comes first.
#include <gst/gst.h>

#include "MediaPlaybackComponents.h"

#include <memory>

namespace platform {
namespace {

struct FeatureListFree
{
    void operator()(GList *list) const { gst_plugin_feature_list_free(list); }
};
using FeatureList = std::unique_ptr<GList, FeatureListFree>;

// The features GST_PLUGIN_FEATURE_RANK ("name:rank,name:rank") ranks by hand.
QStringList rankedByUser()
{
    QStringList names;
    const QString setting = qEnvironmentVariable("GST_PLUGIN_FEATURE_RANK");
    for (const QString &entry : setting.split(u',', Qt::SkipEmptyParts))
        names.append(entry.section(u':', 0, 0).trimmed());
    return names;
}

QString featureName(gconstpointer feature)
{
    return QString::fromUtf8(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(feature)));
}

// The video decoders that take H.264, highest rank first, as decodebin would try them.
FeatureList h264Decoders()
{
    const FeatureList decoders(gst_element_factory_list_get_elements(
        GST_ELEMENT_FACTORY_TYPE_DECODER | GST_ELEMENT_FACTORY_TYPE_MEDIA_VIDEO, GST_RANK_MARGINAL));
    GstCaps *h264 = gst_caps_from_string("video/x-h264");
    GList *takers = gst_element_factory_list_filter(decoders.get(), h264, GST_PAD_SINK, FALSE);
    gst_caps_unref(h264);
    return FeatureList(g_list_sort(takers, gst_plugin_feature_rank_compare_func));
}

QString putOpenH264First(const QStringList &userRanked)
{
    static const QString openH264 = QStringLiteral("openh264dec");
    const FeatureList decoders = h264Decoders();
    if (!decoders)
        return {};
    const QString first = featureName(decoders->data);
    if (first == openH264 || userRanked.contains(openH264))
        return first;
    for (GList *item = decoders.get(); item; item = item->next) {
        if (featureName(item->data) == openH264) {
            const guint rank = gst_plugin_feature_get_rank(GST_PLUGIN_FEATURE(decoders->data)) + 1;
            gst_plugin_feature_set_rank(GST_PLUGIN_FEATURE(item->data), rank);
            return openH264;
        }
    }
    return first; // no OpenH264 here: the decoder that was first stays
}

QStringList setAsideSilentProviders(const QStringList &userRanked)
{
    QStringList skipped;
    const FeatureList providers(gst_device_provider_factory_list_get_device_providers(GST_RANK_MARGINAL));
    for (GList *item = providers.get(); item; item = item->next) {
        auto *factory = GST_DEVICE_PROVIDER_FACTORY(item->data);
        const QString name = featureName(factory);
        // The class is read from GStreamer's registry: no provider is loaded to ask it.
        const char *klass = gst_device_provider_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
        if (userRanked.contains(name) || (klass && QString::fromUtf8(klass).contains(u"Audio")))
            continue;
        // Below the device monitor's lowest rank: Qt's monitor never starts it.
        gst_plugin_feature_set_rank(GST_PLUGIN_FEATURE(factory), GST_RANK_NONE);
        skipped.append(name);
    }
    return skipped;
}

} // namespace

bool startGStreamer()
{
    GError *error = nullptr;
    if (gst_init_check(nullptr, nullptr, &error))
        return true;
    g_clear_error(&error);
    return false;
}

PlaybackComponents rankMediaPlaybackComponents()
{
    PlaybackComponents chosen;
    if (!gst_is_initialized())
        return chosen;
    chosen.started = true;
    const QStringList userRanked = rankedByUser();
    chosen.h264Decoder = putOpenH264First(userRanked);
    chosen.providersSkipped = setAsideSilentProviders(userRanked);
    return chosen;
}

} // namespace platform
