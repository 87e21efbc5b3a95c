// Cost of one tracked usage event on the main thread, on an encrypted library: a burst of events
// through AnalyticsManager::track (insert, cap statement, queue) against bare INSERTs of the same
// payload on the same database.
//
//   bench_analytics_track [events = 1000] [runs = 5]
//
// No API address is set, so nothing is sent: the figure is the local cost alone.

#include "AnalyticsManager.h"
#include "TestLibrary.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"MorvidBench"_s);
    qunsetenv("MORVID_API_BASE_URL");
    qunsetenv("MORVID_ANALYTICS_ENDPOINT");
    const int events = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 5;

    TestLibrary library(u"0f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0"_s);
    if (!library.isOpen()) {
        std::fprintf(stderr, "cannot open the encrypted library\n");
        return 1;
    }
    const QVariantMap properties{{u"recording_id"_s, 42}, {u"duration_s"_s, 1834.5}, {u"source"_s, u"mic"_s}};

    QList<double> trackUs;
    QList<double> insertUs;
    for (int run = 0; run < runs; ++run) {
        library.exec(u"DELETE FROM pending_analytics"_s);
        {
            AnalyticsManager analytics(u"1.1.8"_s, u"bench-device"_s, u"morvid"_s);
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < events; ++i)
                analytics.track(u"transcription_done"_s, properties);
            QCoreApplication::processEvents(); // the end of the turn: the burst is written
            trackUs << timer.nsecsElapsed() / 1000.0 / events;
        }
        const QByteArray payload = AnalyticsManager::compactJson(QJsonObject{
            {u"name"_s, u"transcription_done"_s}, {u"properties"_s, QJsonObject::fromVariantMap(properties)}});
        library.exec(u"DELETE FROM pending_analytics"_s);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < events; ++i) {
            QSqlQuery insert(library.db());
            insert.prepare(u"INSERT INTO pending_analytics (payload) VALUES (?)"_s);
            insert.addBindValue(QString::fromUtf8(payload));
            insert.exec();
        }
        insertUs << timer.nsecsElapsed() / 1000.0 / events;
    }
    std::printf("events per burst: %d, runs: %d\n", events, runs);
    std::printf("track():      %.1f us per event (median), written at the end of the turn\n", median(trackUs));
    std::printf("bare INSERT:  %.1f us per event (median)\n", median(insertUs));
    return 0;
}
