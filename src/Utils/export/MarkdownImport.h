#pragma once

#include <QTextDocument>

// Summaries, answers and transcripts are outside text: the language model echoes whatever the
// recordings held. Whoever reads them into a Qt text document (the screens' rich text, the PDF
// export) reads them through this: raw HTML stays literal characters, no image is ever drawn and
// no resource is ever loaded, neither a local file nor a network address.
namespace MarkdownImport {

// GitHub's dialect with HTML switched off: any markup in the text is shown as typed.
inline constexpr QTextDocument::MarkdownFeatures features{QTextDocument::MarkdownDialectGitHub
                                                          | QTextDocument::MarkdownNoHTML};

// A document that loads nothing: every resource it asks for comes back empty.
class ResourcelessDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};

// Every image becomes its alt text in the format around it (a linked image stays a link): Qt's
// image handler loads the named file itself when the document gives no resource, so no image
// may reach layout.
void replaceImagesWithAltText(QTextDocument &document);

} // namespace MarkdownImport
