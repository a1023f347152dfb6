#pragma once
// The Basic framework's callback types with zero to three arguments and no result.
//
// A MyAction is one comparable target (a bound member function, a free function or a
// lambda); lists of them live in eng::Delegate, which appends on combine and removes the
// last equal entry. MyAction<> is the parameterless form.
#include "engine/core/Delegate.h"

namespace Vantrel::Basic_Tovarin {

template <class... T>
using MyAction = eng::Callback<T...>;

}  // namespace Vantrel::Basic_Tovarin
