/* The stack unwinder of the program's copy of the C++ runtime: the system's shared one
   (libgcc_s), opened when the first exception is thrown. The program must share one unwinder
   with the window library and Qt, since an exception crosses their frames and two unwinders
   cannot hand a stack to each other. It is opened as the program starts, not at the first throw:
   an allocation failure must still be thrown when no memory is left to map the library in.
   These definitions stand in for the library's own in the program only (they are not exported),
   so every library still binds to libgcc_s itself. */
#include <dlfcn.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <unwind.h>

static struct {
  _Unwind_Reason_Code (*RaiseException)(struct _Unwind_Exception*);
  void (*Resume)(struct _Unwind_Exception*);
  _Unwind_Reason_Code (*ResumeOrRethrow)(struct _Unwind_Exception*);
  void (*DeleteException)(struct _Unwind_Exception*);
  void* (*GetLanguageSpecificData)(struct _Unwind_Context*);
  _Unwind_Ptr (*GetRegionStart)(struct _Unwind_Context*);
  _Unwind_Ptr (*GetDataRelBase)(struct _Unwind_Context*);
  _Unwind_Ptr (*GetTextRelBase)(struct _Unwind_Context*);
  _Unwind_Ptr (*GetIPInfo)(struct _Unwind_Context*, int*);
  void (*SetGR)(struct _Unwind_Context*, int, _Unwind_Word);
  void (*SetIP)(struct _Unwind_Context*, _Unwind_Ptr);
} Unwinder;

static pthread_once_t UnwinderLoaded = PTHREAD_ONCE_INIT;

static void* Find(void* library, const char* name) {
  void* function = library ? dlsym(library, name) : NULL;
  if (function == NULL) {
    fprintf(stderr, "duovex: cannot load the unwinder: %s\n", dlerror());
    abort();
  }
  return function;
}

static void LoadUnwinder(void) {
  void* library = dlopen("libgcc_s.so.1", RTLD_NOW);
  Unwinder.RaiseException = Find(library, "_Unwind_RaiseException");
  Unwinder.Resume = Find(library, "_Unwind_Resume");
  Unwinder.ResumeOrRethrow = Find(library, "_Unwind_Resume_or_Rethrow");
  Unwinder.DeleteException = Find(library, "_Unwind_DeleteException");
  Unwinder.GetLanguageSpecificData = Find(library, "_Unwind_GetLanguageSpecificData");
  Unwinder.GetRegionStart = Find(library, "_Unwind_GetRegionStart");
  Unwinder.GetDataRelBase = Find(library, "_Unwind_GetDataRelBase");
  Unwinder.GetTextRelBase = Find(library, "_Unwind_GetTextRelBase");
  Unwinder.GetIPInfo = Find(library, "_Unwind_GetIPInfo");
  Unwinder.SetGR = Find(library, "_Unwind_SetGR");
  Unwinder.SetIP = Find(library, "_Unwind_SetIP");
}

#define UNWINDER() (pthread_once(&UnwinderLoaded, LoadUnwinder), &Unwinder)

__attribute__((constructor)) static void LoadUnwinderAtStart(void) {
  pthread_once(&UnwinderLoaded, LoadUnwinder);
}

/* The library's names and signatures, as <unwind.h> declares them. Hidden (<unwind.h> declares
   them with default visibility, which no attribute can change): lld would otherwise export them,
   since libgcc_s defines the same names. */
__asm__(
    ".hidden _Unwind_RaiseException\n.hidden _Unwind_Resume\n"
    ".hidden _Unwind_Resume_or_Rethrow\n.hidden _Unwind_DeleteException\n"
    ".hidden _Unwind_GetLanguageSpecificData\n.hidden _Unwind_GetRegionStart\n"
    ".hidden _Unwind_GetDataRelBase\n.hidden _Unwind_GetTextRelBase\n"
    ".hidden _Unwind_GetIPInfo\n.hidden _Unwind_SetGR\n.hidden _Unwind_SetIP");
_Unwind_Reason_Code _Unwind_RaiseException(struct _Unwind_Exception* exception) {
  return UNWINDER()->RaiseException(exception);
}

void _Unwind_Resume(struct _Unwind_Exception* exception) {
  UNWINDER()->Resume(exception);
}

_Unwind_Reason_Code _Unwind_Resume_or_Rethrow(struct _Unwind_Exception* exception) {
  return UNWINDER()->ResumeOrRethrow(exception);
}

void _Unwind_DeleteException(struct _Unwind_Exception* exception) {
  UNWINDER()->DeleteException(exception);
}

void* _Unwind_GetLanguageSpecificData(struct _Unwind_Context* context) {
  return UNWINDER()->GetLanguageSpecificData(context);
}

_Unwind_Ptr _Unwind_GetRegionStart(struct _Unwind_Context* context) {
  return UNWINDER()->GetRegionStart(context);
}

_Unwind_Ptr _Unwind_GetDataRelBase(struct _Unwind_Context* context) {
  return UNWINDER()->GetDataRelBase(context);
}

_Unwind_Ptr _Unwind_GetTextRelBase(struct _Unwind_Context* context) {
  return UNWINDER()->GetTextRelBase(context);
}

_Unwind_Ptr _Unwind_GetIPInfo(struct _Unwind_Context* context, int* beforeInstruction) {
  return UNWINDER()->GetIPInfo(context, beforeInstruction);
}

void _Unwind_SetGR(struct _Unwind_Context* context, int index, _Unwind_Word value) {
  UNWINDER()->SetGR(context, index, value);
}

void _Unwind_SetIP(struct _Unwind_Context* context, _Unwind_Ptr value) {
  UNWINDER()->SetIP(context, value);
}
