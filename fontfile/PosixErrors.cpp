// The system's reasons as the file library gives them on a POSIX system: the C library's own
// English descriptions, each written out as a reason's words for those a load or a save can meet,
// so that the editor can say them in its language.

#include "PosixPlatform.h"

#include <cerrno>
#include <cstring>

namespace platform::posix {

// Turns an errno value into a Reason. The number is passed in rather than read from errno here,
// because helpers such as readSized hand it back as a return value. A number with a case below
// becomes words; any other falls through to the C library's description as a literal.
Reason systemError(int error)
{
    switch (error) {
    // An ordinary user meets this when carryOverAttributes tries to give the new file another
    // owner.
    case EPERM: return Reason::words("Operation not permitted");
    case ENOENT: return Reason::words("No such file or directory");
    case EINTR: return Reason::words("Interrupted system call");
    case EIO: return Reason::words("Input/output error");
    case ENXIO: return Reason::words("No such device or address");
    case E2BIG: return Reason::words("Argument list too long");
    case EBADF: return Reason::words("Bad file descriptor");
    // On Linux EWOULDBLOCK is the same number, so this case serves both, and a second label for it
    // would not compile.
    case EAGAIN: return Reason::words("Resource temporarily unavailable");
    case ENOMEM: return Reason::words("Cannot allocate memory");
    case EACCES: return Reason::words("Permission denied");
    case EBUSY: return Reason::words("Device or resource busy");
    case EEXIST: return Reason::words("File exists");
    case EXDEV: return Reason::words("Invalid cross-device link");
    case ENODEV: return Reason::words("No such device");
    case ENOTDIR: return Reason::words("Not a directory");
    case EISDIR: return Reason::words("Is a directory");
    case EINVAL: return Reason::words("Invalid argument");
    case ENFILE: return Reason::words("Too many open files in system");
    case EMFILE: return Reason::words("Too many open files");
    case ETXTBSY: return Reason::words("Text file busy");
    case EFBIG: return Reason::words("File too large");
    case ENOSPC: return Reason::words("No space left on device");
    case ESPIPE: return Reason::words("Illegal seek");
    case EROFS: return Reason::words("Read-only file system");
    case EMLINK: return Reason::words("Too many links");
    // readSized also returns this itself, after five attempts at a list or value that outgrew its
    // buffer each time.
    case ERANGE: return Reason::words("Numerical result out of range");
    case ENAMETOOLONG: return Reason::words("File name too long");
    case ENOLCK: return Reason::words("No locks available");
    case ENOSYS: return Reason::words("Function not implemented");
    case ENOTEMPTY: return Reason::words("Directory not empty");
    case ELOOP: return Reason::words("Too many levels of symbolic links");
    // getxattr gives this when an attribute vanished between the listing and the read of its
    // value.
    case ENODATA: return Reason::words("No data available");
    case EOVERFLOW: return Reason::words("Value too large for defined data type");
    // On Linux ENOTSUP is the same number. Listing attributes treats it as having none, but
    // setting one reports it, as in "cannot set attribute user.note: Operation not supported".
    case EOPNOTSUPP: return Reason::words("Operation not supported");
    case EDQUOT: return Reason::words("Disk quota exceeded");
    case ESTALE: return Reason::words("Stale file handle");
    case ENOTCONN: return Reason::words("Transport endpoint is not connected");
    case ETIMEDOUT: return Reason::words("Connection timed out");
    case ECANCELED: return Reason::words("Operation canceled");
    case EUCLEAN: return Reason::words("Structure needs cleaning");
    case EREMOTEIO: return Reason::words("Remote I/O error");
    case ENOMEDIUM: return Reason::words("No medium found");
    default: break;
    }
    // The C library's English whatever the locale, which is the companion's language.
    const char* description = ::strerrordesc_np(error);
    // The description is null for a number the C library doesn't know, so 9999 gives "Unknown
    // error 9999". The two branches meet as a std::string, which copies the library's text.
    return Reason::literal(description ? description : "Unknown error " + std::to_string(error));
}

} // namespace platform::posix
