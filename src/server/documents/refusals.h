/*
 * Holds the refusal texts as shared constants, so that a guard asked beforehand and the procedure
 * that later refuses for the same reason show identical words; being inline, each is one object
 * across all including sources.
 */
#pragma once
// The refusals every goods-document procedure shares, in the system's own words.
#include <QString>

namespace tl::server::documents {

inline const QString kClosedPeriod = QStringLiteral("本数据已经结帐，如要操作请进行反结帐。");
inline const QString kApprovedDocument = QStringLiteral("已审核单据,无法删除,请反审核后再删除！");
inline const QString kAlreadyApproved = QStringLiteral("单据已审核。");
inline const QString kNotApproved = QStringLiteral("单据未审核，不能反审核。");
inline const QString kNoDocument = QStringLiteral("单据不存在。");
inline const QString kNoLines = QStringLiteral("单据没有货品，不能审核。");
inline const QString kVoucherMade = QStringLiteral("本数据已生成凭证，请删除凭证后才能操作。");
inline const QString kBatchConsumed = QStringLiteral("本数据已经被销售，无法反审核。");

}  // namespace tl::server::documents
