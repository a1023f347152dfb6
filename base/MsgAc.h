#pragma once
// The message bus's listener types, by the number of arguments they take. Argument types
// are invariant: a MsgAc1<A> never hears a call made with B.
#include "engine/core/Delegate.h"

namespace Vantrel::Base_Pastelle {

using MsgAc0 = eng::Callback<>;
template <class T>
using MsgAc1 = eng::Callback<T>;
template <class T1, class T2>
using MsgAc2 = eng::Callback<T1, T2>;
template <class T1, class T2, class T3>
using MsgAc3 = eng::Callback<T1, T2, T3>;

}  // namespace Vantrel::Base_Pastelle
