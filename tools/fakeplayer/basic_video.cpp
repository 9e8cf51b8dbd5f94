// The frame duration the stand-in player reports, or the failure some video
// renderers give in its place.
#include "basic_video.h"

namespace fakeplayer {

namespace {
constexpr double kUnitsPerSecond = 1e7;  // 100 ns units
}  // namespace

HRESULT BasicVideo::GetTypeInfoCount(UINT *count)
{
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}
HRESULT BasicVideo::GetTypeInfo(UINT, LCID, ITypeInfo **info)
{
    if (info) *info = nullptr;
    return E_NOTIMPL;
}
HRESULT BasicVideo::GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) { return E_NOTIMPL; }
HRESULT BasicVideo::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *, UINT *)
{
    return E_NOTIMPL;
}

HRESULT BasicVideo::get_AvgTimePerFrame(REFTIME *perFrame)
{
    if (!perFrame) return E_POINTER;
    if (!player_.options.frameDuration) return E_NOTIMPL;
    *perFrame = static_cast<double>(*player_.options.frameDuration) / kUnitsPerSecond;
    return S_OK;
}

}  // namespace fakeplayer
