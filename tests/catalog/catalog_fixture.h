#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "catalog/catalog.h"
#include "model/inline_form.h"
#include "model/param_list.h"
#include "support/hosted.h"

namespace deravidedoz {

/// The catalogue is empty until `Build`, so that a test can set up the cell first.
struct CatalogTest : testing::Test, Hosted<CatalogState> {
    void Build() {
        ExitIlfCatalog(state);
        InitIlfCatalog(state);
    }

    CInlineForm& Form(std::string_view key) { return *state.IlfCatalog.At(key); }
    CParamList& List(std::string_view name) { return *state.ParamListCatalog.At(name); }
};

}  // namespace deravidedoz
