#pragma once
// The statements of a source-document picker, built from its descriptor. Everything the
// operator typed is a bound parameter.
#include "docpick/source_picker_kind.h"

#include <QDate>
#include <QVariantList>

namespace tl::docpick {

// What the operator asks for in the filter group.
struct PickerFilter {
    QDate from, to;             // the document dates, whole days
    QString number;             // part of the number
    QString partner;            // the partner's caption, exactly
    QString department;         // without a partner: part of the department's name
    QString person;             // without a partner: part of the person's name
    QString contact;            // part of the contact, telephone or the member's contact column
    QString goods;              // part of a line's goods code, name, model, bar code, pinyin or colour
    QString people;             // part of a department, maker, approver, employee or warehouse
    QString warehouse;          // part of a line's warehouse
    QString memo;               // part of the memo or a line note
    bool openLinesOnly = true;  // only documents with a line not wholly taken over
};

struct Statement {
    QString sql;
    QVariantList params;
};

// One row per source document the filter finds, in number order.
Statement source_documents(const SourcePickerKind& kind, const PickerFilter& filter);
// The lines of one source document, in the source's line order.
Statement source_lines(const SourcePickerKind& kind, const QString& number);

}  // namespace tl::docpick
