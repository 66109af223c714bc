#pragma once

#include <QStringList>

namespace zumar {

// Command-line switches read once at start: second argument exactly "design", third exactly
// "ignorapk". Developer mode skips the rights check, so only developer builds honour it.
struct DesignFlags {
    bool design = false;     // vDesign
    bool ignoraPK = false;   // vIgnoraPK

    static DesignFlags& current();
    static DesignFlags fromArguments(const QStringList& arguments);
    // Key and entity columns stay required only in developer mode without "ignorapk".
    bool keysRequired() const { return design && !ignoraPK; }
};

} // namespace zumar
