#pragma once
// The material lines a task takes over from a bill of materials.
#include <QString>
#include <QStringList>
#include <QVector>

namespace tl::planning {

struct Material {
    QString code;
    double quantity = 0;
};

// The components of BOM `dh`, each at its BOM quantity times `factor`.
QVector<Material> bom_materials(const QString& dh, double factor = 1);
// The components of every BOM of the product, BOM after BOM, each line once.
QStringList components_of_every_bom(const QString& productCode);

}  // namespace tl::planning
