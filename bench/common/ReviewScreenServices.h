// The services the review screen reads, over a library the benchmark has filled, published to a
// view's engine under the names the program gives them, the playback control's type included.
// Offline model setup, no engines loaded.
#pragma once

#include "AppSettings.h"
#include "ChatEngine.h"
#include "CrashReporter.h"
#include "DiagnosticsManager.h"
#include "DiarizationManager.h"
#include "LocalFileUrls.h"
#include "MarkdownDisplay.h"
#include "ModelSetupManager.h"
#include "ProcessingQueueManager.h"
#include "RecordingManager.h"
#include "ScreenHelpers.h"
#include "SummaryManager.h"
#include "TranscriptionManager.h"
#include "export/TextExporter.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTextStream>

struct ReviewScreenServices
{
    explicit ReviewScreenServices(RecordingManager &recordings)
        : library(recordings)
        , queue(&recordings, &transcription, &summaries)
        , chat(QString())
        , diagnostics(CrashReporter::PreviousSession(), QStringLiteral("bench"), QStringLiteral("direct"))
    {
        setup.setOnline(false);
        setup.checkStatus();
        diarization.setRecordingManager(&recordings);
        chat.setRecordingManager(&recordings);
    }

    void publish(QQmlEngine &engine)
    {
        registerScreenTypes();
        QQmlContext *context = engine.rootContext();
        context->setContextProperty(QStringLiteral("appSettings"), AppSettings::instance());
        context->setContextProperty(QStringLiteral("recordingManager"), &library);
        context->setContextProperty(QStringLiteral("processingQueueManager"), &queue);
        context->setContextProperty(QStringLiteral("modelSetupManager"), &setup);
        context->setContextProperty(QStringLiteral("transcriptionManager"), &transcription);
        context->setContextProperty(QStringLiteral("summaryManager"), &summaries);
        context->setContextProperty(QStringLiteral("diarizationManager"), &diarization);
        context->setContextProperty(QStringLiteral("diagnosticsManager"), &diagnostics);
        context->setContextProperty(QStringLiteral("chatEngine"), &chat);
        context->setContextProperty(QStringLiteral("textExporter"), &exporter);
        context->setContextProperty(QStringLiteral("localFiles"), &files);
        context->setContextProperty(QStringLiteral("markdownDisplay"), &markdown);
    }

    // Publishes the services to `view` and shows `screen` in it at `size`, resized with the view;
    // the screen's root item, or null once the engine's errors are written to `out`.
    QQuickItem *show(QQuickView &view, QTextStream &out, QSize size = QSize(1200, 800),
                     const QUrl &screen = QUrl(QStringLiteral("qrc:/Qml/RecordingReviewScreen.qml")))
    {
        publish(*view.engine());
        view.resize(size);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.setSource(screen);
        QQuickItem *root = view.rootObject();
        if (!root) {
            for (const auto &e : view.errors())
                out << e.toString() << '\n';
            return nullptr;
        }
        view.show();
        return root;
    }

    RecordingManager &library;
    ModelSetupManager setup;
    TranscriptionManager transcription;
    SummaryManager summaries;
    DiarizationManager diarization;
    ProcessingQueueManager queue;
    ChatEngine chat;
    DiagnosticsManager diagnostics;
    TextExporter exporter;
    LocalFileUrls files;
    MarkdownDisplay markdown;
};
