#pragma once
// The material lines a task takes over from a bill of materials.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace tl::planning {

struct Material {
    QString code;
    QVariant quantity;  // as its BOM line holds it: every digit kept
};

// The components of BOM `dh`, each at its BOM quantity.
QVector<Material> bom_materials(const QString& dh);
// The components of every BOM of the product, BOM after BOM, each line once.
QStringList components_of_every_bom(const QString& productCode);

}  // namespace tl::planning
