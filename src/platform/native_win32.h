// The subset of Win32, COM and DirectShow that the plugin uses, declared for the
// native build. host/native implements it as a simulated desktop. Names and
// values are the platform's own, so the plugin's source reads the same in both builds.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cwchar>

#define WINAPI
#define CALLBACK
#define STDMETHODCALLTYPE

typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
// An int, not the platform's long: Windows keeps long at 32 bits, but a 64-bit native build may
// make it 64. LONG and ULONG follow the same rule, so record fields and wraparound keep their
// width.
typedef unsigned int DWORD;
typedef int LONG;
typedef unsigned int ULONG;
typedef unsigned int UINT;
typedef long long LONGLONG;
typedef unsigned long long ULONGLONG;
typedef char CHAR;
// The build's own wchar_t, which may be wider than 16 bits. Code must count in elements and not
// assume two bytes for each.
typedef wchar_t WCHAR;
typedef WCHAR OLECHAR;
typedef OLECHAR *LPOLESTR;
typedef void *HANDLE;
typedef struct HWND__ *HWND;
// As wide as a pointer, so that a message can carry a buffer's address, as WM_GETTEXT does.
typedef std::intptr_t LPARAM;
typedef std::uintptr_t WPARAM;
typedef std::intptr_t LRESULT;
typedef LONG HRESULT;
// Counts units of 100 nanoseconds: one second is 10,000,000.
typedef LONGLONG REFERENCE_TIME;
typedef double REFTIME;  // seconds
typedef LONG OAFilterState;
typedef enum _FilterState { State_Stopped = 0, State_Paused = 1, State_Running = 2 } FILTER_STATE;

#define TRUE 1
#define FALSE 0
// Distinct from null, and the two are not interchangeable: CreateFileW and FindFirstFileW report
// failure with this value, CreateEventW with null.
#define INVALID_HANDLE_VALUE ((HANDLE)(std::intptr_t)-1)

#define S_OK ((HRESULT)0)
#define S_FALSE ((HRESULT)1)
#define E_NOTIMPL ((HRESULT)0x80004001u)
#define E_NOINTERFACE ((HRESULT)0x80004002u)
#define E_POINTER ((HRESULT)0x80004003u)
#define RPC_E_DISCONNECTED ((HRESULT)0x80010108u)
// Failure is the sign bit: 0x80004002 becomes negative as a 32-bit HRESULT. S_FALSE is 1 and so
// counts as success; where it matters, compare with S_OK instead.
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)

#define ERROR_SUCCESS 0
#define ERROR_FILE_NOT_FOUND 2
#define ERROR_ACCESS_DENIED 5
#define ERROR_BROKEN_PIPE 109
#define ERROR_PIPE_BUSY 231
#define ERROR_INVALID_HANDLE 6
#define ERROR_OPERATION_ABORTED 995
#define ERROR_IO_INCOMPLETE 996
// Not a failure: the overlapped operation has started and will finish later. ERROR_IO_INCOMPLETE
// is the answer when its result is asked for too early, ERROR_OPERATION_ABORTED when it was
// cancelled.
#define ERROR_IO_PENDING 997
#define FILE_FLAG_OVERLAPPED 0x40000000u
#define SECURITY_SQOS_PRESENT 0x00100000u
// Takes effect only together with SECURITY_SQOS_PRESENT; the pipe's server may then learn who the
// client is but not act in its name.
#define SECURITY_IDENTIFICATION 0x00010000u
#define FILE_TYPE_DISK 0x0001
#define FILE_TYPE_PIPE 0x0003
#define WAIT_OBJECT_0 0
#define WAIT_TIMEOUT 258
#define INFINITE 0xFFFFFFFFu
#define MAX_PATH 260
#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define OPEN_EXISTING 3
#define CP_ACP 0
#define CP_OEMCP 1
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000
// Leaves marks such as %1 in the text as they are. Needed whenever no arguments are passed, since
// the message would otherwise ask for them.
#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200

#define WM_GETTEXT 0x000D
#define WM_COMMAND 0x0111

#define VK_ESCAPE 0x1B
#define VK_F2 0x71

#define KEY_EVENT 0x0001
#define MOUSE_EVENT 0x0002
#define RIGHT_ALT_PRESSED 0x0001
#define LEFT_ALT_PRESSED 0x0002
#define RIGHT_CTRL_PRESSED 0x0004
#define LEFT_CTRL_PRESSED 0x0008
#define SHIFT_PRESSED 0x0010
// The state of the lock's toggle, not of a key being held down.
#define SCROLLLOCK_ON 0x0040

// Must stay a plain aggregate: the window table initialises it with nested braces in a constant
// expression.
struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
typedef GUID IID;
typedef const IID &REFIID;
// Compares by value, so two copies of one identifier at different addresses are equal.
inline bool operator==(const GUID &a, const GUID &b)
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i]) return false;
    return true;
}

struct COORD {
    short X, Y;
};
struct RECT {
    LONG left, top, right, bottom;
};

struct KEY_EVENT_RECORD {
    BOOL bKeyDown;
    WORD wRepeatCount;
    WORD wVirtualKeyCode;
    WORD wVirtualScanCode;
    // Both members share storage. The wide console calls fill UnicodeChar, so that is the one to
    // read after them.
    union {
        WCHAR UnicodeChar;
        CHAR AsciiChar;
    } uChar;
    DWORD dwControlKeyState;
};

struct MOUSE_EVENT_RECORD {
    COORD dwMousePosition;
    DWORD dwButtonState;
    DWORD dwControlKeyState;
    DWORD dwEventFlags;
};

struct INPUT_RECORD {
    WORD EventType;
    // EventType says which member holds the data: KEY_EVENT for KeyEvent, MOUSE_EVENT for
    // MouseEvent. Check it before reading either.
    union {
        KEY_EVENT_RECORD KeyEvent;
        MOUSE_EVENT_RECORD MouseEvent;
    } Event;
};

// Left incomplete: it can be named through a pointer, but not created or measured.
typedef struct _CHAR_INFO CHAR_INFO;

// COM interfaces: only the methods the plugin calls.
struct IUnknown {
    // On success the returned pointer carries a reference of its own, which the caller must
    // Release.
    virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **object) = 0;
    virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
    virtual ULONG STDMETHODCALLTYPE Release() = 0;

protected:
    // Protected and not virtual, so an interface pointer cannot be deleted from outside; an
    // object's life ends through Release. The derived interfaces repeat this, since an implicit
    // destructor would be public again.
    ~IUnknown() = default;
};

struct IBindCtx : IUnknown {
protected:
    ~IBindCtx() = default;
};

struct IMoniker : IUnknown {
    // The name comes in memory the caller must give back with CoTaskMemFree.
    virtual HRESULT STDMETHODCALLTYPE GetDisplayName(IBindCtx *bindContext, IMoniker *left,
                                                     LPOLESTR *displayName) = 0;

protected:
    ~IMoniker() = default;
};

struct IEnumMoniker : IUnknown {
    // S_OK means the full count was delivered; the end is S_FALSE, which SUCCEEDED also accepts,
    // so a loop on SUCCEEDED would not stop there. The caller releases each moniker it receives.
    virtual HRESULT STDMETHODCALLTYPE Next(ULONG count, IMoniker **monikers, ULONG *fetched) = 0;

protected:
    ~IEnumMoniker() = default;
};

struct IRunningObjectTable : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE EnumRunning(IEnumMoniker **enumerator) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetObject(IMoniker *moniker, IUnknown **object) = 0;

protected:
    ~IRunningObjectTable() = default;
};

// Derives straight from IUnknown, whereas DirectShow puts IDispatch between. The method table thus
// differs from the platform's, and only objects built against this header can stand behind it.
struct IMediaControl : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Run() = 0;
    virtual HRESULT STDMETHODCALLTYPE Pause() = 0;
    virtual HRESULT STDMETHODCALLTYPE Stop() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetState(LONG timeout, OAFilterState *state) = 0;

protected:
    ~IMediaControl() = default;
};

enum AM_SEEKING_SEEKING_FLAGS {
    AM_SEEKING_NoPositioning = 0,
    AM_SEEKING_AbsolutePositioning = 1,
};

struct IMediaSeeking : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPosition(LONGLONG *current) = 0;
    // Positions go in by pointer, with a flag for each. To seek without touching the stop
    // position, pass AM_SEEKING_NoPositioning for it. In the default time format 90 seconds is
    // 900,000,000.
    virtual HRESULT STDMETHODCALLTYPE SetPositions(LONGLONG *current, DWORD currentFlags,
                                                   LONGLONG *stop, DWORD stopFlags) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetRate(double rate) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRate(double *rate) = 0;

protected:
    ~IMediaSeeking() = default;
};

struct IBasicAudio : IUnknown {
    // In hundredths of a decibel: 0 is full volume and -10000 is silence.
    virtual HRESULT STDMETHODCALLTYPE get_Volume(LONG *volume) = 0;

protected:
    ~IBasicAudio() = default;
};

struct IBasicVideo : IUnknown {
    // Seconds for one frame, not frames per second: 25 frames a second gives 0.04.
    virtual HRESULT STDMETHODCALLTYPE get_AvgTimePerFrame(REFTIME *perFrame) = 0;

protected:
    ~IBasicVideo() = default;
};

// The graph's filters, for the file its source filter reads.
struct AM_MEDIA_TYPE {
    GUID majortype;
    GUID subtype;
    BOOL bFixedSizeSamples;
    BOOL bTemporalCompression;
    ULONG lSampleSize;
    GUID formattype;
    IUnknown *pUnk;
    // The format block of cbFormat bytes belongs to whoever receives the record: pbFormat is freed
    // with CoTaskMemFree, and pUnk released if set.
    ULONG cbFormat;
    BYTE *pbFormat;
};

struct IBaseFilter : IUnknown {
protected:
    ~IBaseFilter() = default;
};

struct IEnumFilters : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Next(ULONG count, IBaseFilter **filters, ULONG *fetched) = 0;

protected:
    ~IEnumFilters() = default;
};

struct IFilterGraph : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE EnumFilters(IEnumFilters **enumerator) = 0;

protected:
    ~IFilterGraph() = default;
};

struct IFileSourceFilter : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetCurFile(LPOLESTR *fileName, AM_MEDIA_TYPE *type) = 0;

protected:
    ~IFileSourceFilter() = default;
};

extern const IID IID_IUnknown;
extern const IID IID_IMediaControl;
extern const IID IID_IMediaSeeking;
extern const IID IID_IBasicVideo;
extern const IID IID_IBasicAudio;
extern const IID IID_IFilterGraph;
extern const IID IID_IFileSourceFilter;

// Returning TRUE goes on to the next window, FALSE ends the enumeration. param is handed through
// from EnumWindows unchanged, usually as a pointer to the caller's state.
typedef BOOL(CALLBACK *WNDENUMPROC)(HWND window, LPARAM param);

// S_FALSE means COM was already initialised on this thread; it still needs its matching
// CoUninitialize, while a failure must not have one.
HRESULT WINAPI CoInitialize(void *reserved);
void WINAPI CoUninitialize();
void WINAPI CoTaskMemFree(void *memory);
HRESULT WINAPI GetRunningObjectTable(DWORD reserved, IRunningObjectTable **table);
HRESULT WINAPI CreateBindCtx(DWORD reserved, IBindCtx **bindContext);

BOOL WINAPI EnumWindows(WNDENUMPROC callback, LPARAM param);
DWORD WINAPI GetWindowThreadProcessId(HWND window, DWORD *processId);
UINT WINAPI RealGetWindowClassA(HWND window, char *className, UINT size);
LRESULT WINAPI SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// WM_GETTEXT in UTF-16 (char16_t here, where wchar_t is wider).
LRESULT WINAPI SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Queues the message and returns, unlike SendMessage, which waits until the window has handled it.
BOOL WINAPI PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

void WINAPI SetLastError(DWORD code);
// Read it right after the call that failed, since a later call may overwrite the code.
DWORD WINAPI GetLastError();
DWORD WINAPI FormatMessageA(DWORD flags, const void *source, DWORD messageId, DWORD languageId,
                            char *buffer, DWORD size, va_list *arguments);
// The same text in UTF-16 (char16_t here, where wchar_t is wider); size counts characters.
DWORD WINAPI FormatMessageW(DWORD flags, const void *source, DWORD messageId, DWORD languageId,
                            char16_t *buffer, DWORD size, va_list *arguments);

// Files, for the named pipes a player serves: the client end (CreateFileW on
// \\.\pipe\NAME), polled with PeekNamedPipe, and the listing of \\.\pipe\*.
struct FILETIME {
    DWORD dwLowDateTime, dwHighDateTime;
};
struct WIN32_FIND_DATAW {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime, ftLastAccessTime, ftLastWriteTime;
    DWORD nFileSizeHigh, nFileSizeLow, dwReserved0, dwReserved1;
    WCHAR cFileName[MAX_PATH];
    WCHAR cAlternateFileName[14];
};
HANDLE WINAPI CreateFileW(const WCHAR *name, DWORD access, DWORD share, void *security,
                          DWORD disposition, DWORD flags, HANDLE templateFile);
// An overlapped handle's operation: started by ReadFile or WriteFile, which
// reset hEvent, waited for on it, its result taken by GetOverlappedResult.
struct OVERLAPPED {
    // The record and the data buffer must stay in place until the operation has ended, because the
    // system writes to both meanwhile.
    std::uintptr_t Internal, InternalHigh;
    DWORD Offset, OffsetHigh;
    HANDLE hEvent;
};
BOOL WINAPI ReadFile(HANDLE file, void *buffer, DWORD size, DWORD *read, OVERLAPPED *overlapped);
BOOL WINAPI WriteFile(HANDLE file, const void *buffer, DWORD size, DWORD *written,
                      OVERLAPPED *overlapped);
BOOL WINAPI GetOverlappedResult(HANDLE file, OVERLAPPED *overlapped, DWORD *transferred,
                                BOOL wait);
// Only asks for cancellation. The operation still has to be waited for before its record or buffer
// is reused.
BOOL WINAPI CancelIoEx(HANDLE file, OVERLAPPED *overlapped);
DWORD WINAPI GetFileType(HANDLE file);
// With manualReset TRUE the event stays set until it is reset, so a wait begun after SetEvent
// still sees it.
HANDLE WINAPI CreateEventW(void *security, BOOL manualReset, BOOL initialState,
                           const WCHAR *name);
// On the desktop's clock: a wait that times out moves it on by the wait.
DWORD WINAPI WaitForSingleObject(HANDLE handle, DWORD milliseconds);
// Takes nothing out of the pipe and does not wait for data, so the available count can be checked
// before a read.
BOOL WINAPI PeekNamedPipe(HANDLE pipe, void *buffer, DWORD size, DWORD *read, DWORD *available,
                          DWORD *leftInMessage);
BOOL WINAPI CloseHandle(HANDLE handle);
HANDLE WINAPI FindFirstFileW(const WCHAR *pattern, WIN32_FIND_DATAW *found);
BOOL WINAPI FindNextFileW(HANDLE search, WIN32_FIND_DATAW *found);
// Search handles are closed here, not with CloseHandle.
BOOL WINAPI FindClose(HANDLE search);

// The registry, where FAR 1.7x plugins keep their settings: HKEY_CURRENT_USER's
// keys by path, with DWORD and string values (advapi32's ANSI forms).
typedef struct HKEY__ *HKEY;
typedef LONG LSTATUS;
typedef DWORD REGSAM;
#define HKEY_CURRENT_USER ((HKEY)(std::uintptr_t)0x80000001u)
#define REG_SZ 1
#define REG_BINARY 3
#define REG_DWORD 4
#define KEY_QUERY_VALUE 0x0001
#define KEY_SET_VALUE 0x0002
#define KEY_WRITE 0x20006
#define REG_OPTION_NON_VOLATILE 0
#define ERROR_MORE_DATA 234
// The registry calls return their error code directly; compare it with ERROR_SUCCESS rather than
// asking GetLastError.
LSTATUS WINAPI RegOpenKeyExA(HKEY key, const char *subKey, DWORD options, REGSAM access,
                             HKEY *result);
LSTATUS WINAPI RegCreateKeyExA(HKEY key, const char *subKey, DWORD reserved, char *className,
                               DWORD options, REGSAM access, void *security, HKEY *result,
                               DWORD *disposition);
// size goes in as the buffer's capacity in bytes and comes out as the value's size;
// ERROR_MORE_DATA means it did not fit. A stored string may lack its terminator.
LSTATUS WINAPI RegQueryValueExA(HKEY key, const char *name, DWORD *reserved, DWORD *type,
                                BYTE *data, DWORD *size);
// For a string, size includes the terminator: "abc" is 4 bytes.
LSTATUS WINAPI RegSetValueExA(HKEY key, const char *name, DWORD reserved, DWORD type,
                              const BYTE *data, DWORD size);
LSTATUS WINAPI RegDeleteValueA(HKEY key, const char *name);
LSTATUS WINAPI RegCloseKey(HKEY key);

// The desktop's clock: milliseconds, and a pause that lets it run on.
ULONGLONG WINAPI GetTickCount64();
void WINAPI Sleep(DWORD milliseconds);

// UTF-16 units (in wchar_t here) to the ANSI code page, as FAR 1.7x shows text.
int WINAPI WideCharToMultiByte(UINT codePage, DWORD flags, const WCHAR *wide, int wideLength,
                               char *bytes, int size, const char *defaultChar, BOOL *usedDefault);
// And back, as a typed name reaches the system's wide calls.
int WINAPI MultiByteToWideChar(UINT codePage, DWORD flags, const char *bytes, int length,
                               WCHAR *wide, int size);

// The console's input, where a key pressed during a long task waits.
#define STD_INPUT_HANDLE ((DWORD)-10)
HANDLE WINAPI GetStdHandle(DWORD which);
// Leaves the records in the queue and returns at once, even with none; ReadConsoleInputW removes
// them and waits when the queue is empty.
BOOL WINAPI PeekConsoleInputW(HANDLE input, INPUT_RECORD *records, DWORD size, DWORD *read);
BOOL WINAPI ReadConsoleInputW(HANDLE input, INPUT_RECORD *records, DWORD size, DWORD *read);
