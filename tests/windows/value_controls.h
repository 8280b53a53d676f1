#pragma once

#include <QString>

// The object names of the Värde window's controls, by what each control is.
namespace brolvax::test::value {

inline const QString kWindow = QStringLiteral("Varde");

}  // namespace brolvax::test::value
