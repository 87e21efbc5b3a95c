#pragma once

#include <QList>
#include <QString>

#include <memory>

class QProgressDialog;

// The modal dialogs of the library location step at start-up (a missing library, a pending move),
// shown before the main window exists. The texts are made by the caller; an implementation only
// shows them and reports the answer. WidgetLibraryLocationDialogs shows the widget toolkit's boxes;
// tests answer with a script.
class LibraryLocationDialogs
{
public:
    enum class Icon { Information, Warning, Critical, Question };
    // The roles of QMessageBox::ButtonRole that the start-up boxes use.
    enum class Role { Accept, Reject, Destructive, Action };
    struct Button
    {
        QString text;
        Role role;
    };

    virtual ~LibraryLocationDialogs() = default;

    // A message box with the given buttons in order (none: a single OK button). Returns the index
    // of the clicked button, or -1 when the box was closed otherwise (or OK of a box without
    // buttons). defaultButton -1: none.
    virtual int message(Icon icon, const QString &title, const QString &text, const QString &informativeText = {},
                        const QList<Button> &buttons = {}, int defaultButton = -1) = 0;
    // A question with Yes and No, no default button; true on Yes.
    virtual bool askYesNo(const QString &title, const QString &text) = 0;
    // A folder picker (folders only, symbolic links not resolved); empty when cancelled.
    virtual QString chooseFolder(const QString &title, const QString &startFolder) = 0;

    // An application-modal progress dialog of range 0..1000, shown at once, not closing by itself.
    virtual void openProgress(const QString &title, const QString &label, const QString &cancelText) = 0;
    virtual void setProgress(int value) = 0;
    virtual bool progressCancelled() const = 0;
    virtual void closeProgress() = 0;
};

class WidgetLibraryLocationDialogs : public LibraryLocationDialogs
{
public:
    WidgetLibraryLocationDialogs();
    ~WidgetLibraryLocationDialogs() override;

    int message(Icon icon, const QString &title, const QString &text, const QString &informativeText,
                const QList<Button> &buttons, int defaultButton) override;
    bool askYesNo(const QString &title, const QString &text) override;
    QString chooseFolder(const QString &title, const QString &startFolder) override;
    void openProgress(const QString &title, const QString &label, const QString &cancelText) override;
    void setProgress(int value) override;
    bool progressCancelled() const override;
    void closeProgress() override;

private:
    std::unique_ptr<QProgressDialog> m_progress;
};
