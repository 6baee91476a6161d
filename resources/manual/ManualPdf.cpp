// Lays a Markdown text out as an A4 PDF: ManualPdf <input.md> <output.pdf>.
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv)
{
    // Laying out text needs the font database, which exists only with a GUI application object.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <input.md> <output.pdf>\n", argv[0]);
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document.setMarkdown(QString::fromUtf8(input.readAll()));

    const QString outputPath = QString::fromLocal8Bit(argv[2]);
    {
        // The writer lives in its own block so that the PDF is finished and closed before its size
        // is read below.
        QPdfWriter writer(outputPath);
        writer.setTitle(QStringLiteral("Vantic User Manual"));
        writer.setCreator(QStringLiteral("Vantic"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        document.print(&writer);
    }
    // print() returns no result, so the file itself is checked. size() gives 0 for a missing file
    // as well as for an empty one.
    if (QFile(outputPath).size() == 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
