#pragma once
// Reads back a written workbook the way a spreadsheet program would: its parts must be
// well-formed XML, and each cell's text is found by its reference ("B2").
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <cmath>

namespace tl::xlsx::test {

inline QByteArray unzip(const QString& book, const QString& member) {
    QProcess p;
    p.start("unzip", {"-p", book, member});
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

// A cell text as a spreadsheet program shows it: "_x000D_" stands for the character U+000D.
inline QString decode_escapes(QString text) {
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    for (auto m = escape.match(text); m.hasMatch(); m = escape.match(text, m.capturedStart() + 1))
        text.replace(m.capturedStart(), m.capturedLength(), QChar(char16_t(m.captured(1).toUShort(nullptr, 16))));
    return text;
}

// The column letters of a workbook: A..Z, AA..; `column` counts from 0.
inline QString column_letters(int column) {
    QString letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26) letters.prepend(QChar('A' + (n - 1) % 26));
    return letters;
}

struct Sheet {
    QMap<QString, QString> cells;  // inline strings, shared strings or numbers as written
    QStringList numbers;           // the cells written as numbers
    QString error;                 // what a reader stumbles on; empty for a sound sheet
};

inline Sheet read_sheet(const QString& book, int sheet) {
    Sheet out;
    QStringList shared;
    QXmlStreamReader s(unzip(book, "xl/sharedStrings.xml"));
    while (!s.atEnd())
        if (s.readNext() == QXmlStreamReader::StartElement && s.name() == u"t") shared << s.readElementText();
    QXmlStreamReader x(unzip(book, QString("xl/worksheets/sheet%1.xml").arg(sheet)));
    QString ref, type;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == u"c") {
            ref = x.attributes().value("r").toString();
            type = x.attributes().value("t").toString();
        } else if (x.name() == u"t") {
            out.cells[ref] = decode_escapes(x.readElementText());
        } else if (x.name() == u"v") {
            const QString v = x.readElementText();
            bool number = false;
            const double d = v.toDouble(&number);
            if (type == "s") out.cells[ref] = shared.value(v.toInt());
            else if (number && std::isfinite(d)) {
                out.cells[ref] = v;
                out.numbers << ref;
            }
            else out.error = ref + " holds no number: " + v;
        }
    }
    if (x.hasError()) out.error = x.errorString();
    return out;
}

}  // namespace tl::xlsx::test
