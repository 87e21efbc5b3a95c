// A dialogue of two very different espeak-ng voices (a low man's and a high woman's voice), made
// on the spot, and where the speaker models that tests/Processing/make_diarization_models.py
// writes at build time are found.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include "MorvidTestPaths.h"

namespace dialogue {

inline QString modelsDir()
{
    return QStringLiteral(MORVID_TEST_DATA_DIR "/diarization");
}
inline QString segmentationModel()
{
    return modelsDir() + QStringLiteral("/segmentation.onnx");
}
inline QString embeddingModel()
{
    return modelsDir() + QStringLiteral("/embedding.onnx");
}

struct Line
{
    bool low;     // the low voice (true) or the high voice
    QString text;
};

// The lines spoken in turn, 0.8 s apart, as the voices' turns with their times in seconds.
struct Turn
{
    bool low;
    double start;
    double end;
};

inline bool runTool(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

inline double soundSeconds(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("soxi"), {QStringLiteral("-D"), path});
    p.waitForFinished(30000);
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble();
}

enum class Voices { Both, LowOnly, HighOnly };

// Writes the dialogue as a mono 16-bit WAV file at `rate` (or any format sox writes for the suffix
// of `path`), filling `turns` with where each line lies. With LowOnly or HighOnly the other voice's
// lines are silence of the same length (one side of a call). False when a tool failed.
inline bool writeDialogue(const QString &path, const QList<Line> &lines, QList<Turn> *turns = nullptr,
                          double gapSeconds = 0.8, int rate = 16000, Voices voices = Voices::Both)
{
    const QString work = path + QStringLiteral(".parts");
    QDir().mkpath(work);
    const QString gap = work + QStringLiteral("/gap.wav");
    const QString rateText = QString::number(rate);
    if (!runTool(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"), rateText,
                                         QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-b"),
                                         QStringLiteral("16"), gap, QStringLiteral("trim"), QStringLiteral("0"),
                                         QString::number(gapSeconds)}))
        return false;
    QStringList pieces;
    double at = 0.0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString raw = work + QStringLiteral("/line%1.espeak.wav").arg(i);
        const QString line = work + QStringLiteral("/line%1.wav").arg(i);
        const QStringList voice = lines[i].low
                                      ? QStringList{QStringLiteral("-v"), QStringLiteral("en-us+m3"),
                                                    QStringLiteral("-p"), QStringLiteral("15"),
                                                    QStringLiteral("-s"), QStringLiteral("150")}
                                      : QStringList{QStringLiteral("-v"), QStringLiteral("en-us+f4"),
                                                    QStringLiteral("-p"), QStringLiteral("85"),
                                                    QStringLiteral("-s"), QStringLiteral("160")};
        if (!runTool(QStringLiteral("espeak-ng"), voice + QStringList{QStringLiteral("-w"), raw, lines[i].text})
            || !runTool(QStringLiteral("sox"), {raw, QStringLiteral("-r"), rateText, QStringLiteral("-c"),
                                                QStringLiteral("1"), QStringLiteral("-b"), QStringLiteral("16"), line}))
            return false;
        const bool silenced = (voices == Voices::LowOnly && !lines[i].low) || (voices == Voices::HighOnly && lines[i].low);
        if (silenced) {
            const QString quiet = work + QStringLiteral("/line%1.quiet.wav").arg(i);
            if (!runTool(QStringLiteral("sox"), {line, quiet, QStringLiteral("vol"), QStringLiteral("0")})
                || !QFile::remove(line) || !QFile::rename(quiet, line))
                return false;
        }
        const double seconds = soundSeconds(line);
        if (turns)
            turns->append({lines[i].low, at, at + seconds});
        at += seconds + gapSeconds;
        if (i > 0)
            pieces << gap;
        pieces << line;
    }
    const bool ok = runTool(QStringLiteral("sox"), pieces + QStringList{path});
    QDir(work).removeRecursively();
    return ok;
}

inline QList<Line> twoVoices()
{
    return {
        {true, QStringLiteral("Good morning, thank you for joining the call today. We should review the budget first.")},
        {false, QStringLiteral("Sure, I have the numbers ready and the summary is in the shared folder.")},
        {true, QStringLiteral("I agree. Let us move the launch to next month and keep the team informed about every change.")},
        {false, QStringLiteral("That works for me. I will update the plan tonight and send it to everyone before the meeting.")},
        {true, QStringLiteral("Good morning, thank you for joining the call today. We should review the budget first.")},
        {false, QStringLiteral("Sure, I have the numbers ready and the summary is in the shared folder.")},
    };
}

} // namespace dialogue
