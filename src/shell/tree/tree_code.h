#pragma once
// Hierarchical codes of the tree tables: four digits at the top level from "1001",
// three more per level ("1001001" is the first child of "1001"); the rows below a node
// are the codes that begin with its code.
#include <QString>
#include <QVariantList>

namespace tl::shell {

// The code after the largest one that `sql` gives in its field `maxcode` (run on DM's
// scratch query adoq_pub, with `params` bound): that code plus one, the same length,
// computed on its digits so that codes of any length stay exact. With no code yet:
// "1001" when `level` is "4" (a top-level code), else "001" (a first subcode).
// Refused (std::runtime_error) when the code is not all digits, or when its last
// `level` digits are all 9 and the level holds no further code.
QString next_tree_code(const QString& sql, const QString& level, const QVariantList& params = {});

}  // namespace tl::shell
