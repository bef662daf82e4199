#pragma once

#include <string>
#include <typeindex>

#include "platform/scene/class_info.h"

/// Notes for an inspector that a field's description can carry; the game never reads them.
namespace holdout::ZavtorEditor::ZvHeader {

/// A heading above the field.
struct ZvHeader : FieldAttribute {
    explicit ZvHeader(std::string text) : text(std::move(text)) {}
    std::string text;
};

/// A smaller heading above the field.
struct ZvSubHeader : FieldAttribute {
    explicit ZvSubHeader(std::string text) : text(std::move(text)) {}
    std::string text;
};

/// Shows the field greyed out while another field, named by `ConditionPropertyName`, is set.
struct ZvReadOnly : FieldAttribute {
    explicit ZvReadOnly(std::string ConditionPropertyName = {}, bool Inverse = false,
                        bool DisableOnFalse = false)
        : ConditionPropertyName(std::move(ConditionPropertyName)),
          Inverse(Inverse),
          DisableOnFalse(DisableOnFalse) {}
    std::string ConditionPropertyName;
    bool Inverse = false;
    bool DisableOnFalse = false;
};

/// A button beside the field that calls `methodName` of `classType`.
struct ZvButton : FieldAttribute {
    ZvButton(std::string labelText, std::type_index scriptType, std::string methodName)
        : methodName(std::move(methodName)), labelText(std::move(labelText)), classType(scriptType) {}
    std::string methodName;
    std::string labelText;
    std::type_index classType;

    std::type_index ClassType() const { return classType; }
    void setClassType(std::type_index type) { classType = type; }
};

}  // namespace holdout::ZavtorEditor::ZvHeader
