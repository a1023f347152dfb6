#pragma once
// The Basic framework's callback types with zero to three arguments and no result:
// multicast callbacks, each an ordered list of targets (see eng::Delegate). MyAction<> is
// the parameterless form; an empty MyAction is no callback.
#include "engine/core/Delegate.h"

namespace Vantrel::Basic_Tovarin {

template <class... T> using MyAction = eng::Delegate<T...>;

}  // namespace Vantrel::Basic_Tovarin
