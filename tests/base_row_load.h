#pragma once

// The base row of a saved day as "Läs in grundraden" loads it, without what
// proves the file later: for the tests and benchmarks that ask only for the
// signs or the error.

#include "correction/saved_files.h"

inline brolvax::Result<brolvax::Signs> loadBaseRow(const QString& dateText)
{
    brolvax::Result<brolvax::LoadedBaseRow> load = brolvax::loadBaseRowWithProof(dateText);
    if (load.error)
        return brolvax::Result<brolvax::Signs>::failed(*load.error);
    return {std::move(load.content.grundrad), std::nullopt};
}
