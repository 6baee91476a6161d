/*
 * Builds a complete HTML document by appending one styled paragraph per sentence between a fixed
 * head and tail; an empty list gives a body without paragraphs.
 */
#include "ui/Public/InfoRichText.h"

namespace UiToolkit {

// Goes unescaped into a double-quoted style attribute, so the font name has to stand in single
// quotes.
const char* const kInfoSpanStyle = " font-family:'Arial'; font-size:10pt; font-weight:400; "
                                   "color:#467735;";

QString InfoRichText(const QStringList& sentences, const char* spanStyle)
{
    QString html = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
        "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
        "p, li { white-space: pre-wrap; }\n"
        "</style></head><body style=\" font-family:'Arial'; font-size:9pt; font-weight:400; "
        "font-style:normal;\">\n");
    for (int i = 0; i < sentences.size(); ++i) {
        const char* margin = i == 0 ? "0px" : "6px";
        // The multi-argument arg() fills all markers in one pass, so a "%1" inside a sentence
        // stays as written; chained calls would substitute into it.
        html += QStringLiteral("<p style=\" margin-top:%1; margin-bottom:%1; margin-left:0px; "
                               "margin-right:0px; -qt-block-indent:0; text-indent:0px;\">"
                               "<span style=\"%2\">%3</span></p>\n")
                    .arg(QLatin1String(margin), QLatin1String(spanStyle),
                         sentences[i].toHtmlEscaped());
    }
    return html + QStringLiteral("</body></html>");
}

} // namespace UiToolkit
