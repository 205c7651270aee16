#pragma once
// The chain fixture with its tea kept by S/N: documents whose lines carry S/N numbers, as
// the S/N dialog leaves them (<kind>_xlh_save makes the rows, the dialog fills them).
#include "server_documents/chain_fixture.h"

namespace tl::test {

class SerialTest : public ChainTest {
protected:
    void SetUp() override;

    // <kind>_xlh_save for the line, as the dialog calls it on a click.
    void prepare(tl::db::Connection& c, const QString& kind, const QString& dh, qint64 mxid, double quantity);
    // A saved document of one tea line of as many units as `serials`, its rows filled with them.
    QString withSerials(tl::db::Connection& c, const QString& kind, const QStringList& serials);
    // The document's S/N rows of the line, in the order made.
    QStringList serialsOf(const QString& kind, qint64 mxid);
};

}  // namespace tl::test
