/*
 * Runs FreeType on an allocator of its own that counts every byte asked for and returns null once
 * a budget is used up, which FreeType then reports as an ordinary out-of-memory error. The budget
 * hangs off the user pointer of the memory record, where the three callbacks find it. start()
 * wires record and budget together, and the finished object owns both for as long as the library
 * lives.
 */
#include "FreeTypeLibrary.h"

#include FT_MODULE_H

#include <cstdlib>
#include <cstring>
#include <utility>

// The bytes FreeType holds now and the most it may hold.
struct FreeTypeLibrary::Budget {
    std::size_t Used = 0;
    std::size_t Limit = 0;
};

namespace {

// Each block carries its size in front of it, since FreeType's free does not say how large a
// block was.
constexpr std::size_t Header = alignof(std::max_align_t);

void* allocate(FT_Memory memory, long size)
{
    auto* budget = static_cast<FreeTypeLibrary::Budget*>(memory->user);
    // Used never passes Limit, so the subtraction cannot wrap: with a limit of 100 and 90 used, 10
    // more bytes pass and 11 are refused. The header itself is not counted.
    if (size <= 0 || std::size_t(size) > budget->Limit - budget->Used)
        return nullptr;
    auto* block = static_cast<unsigned char*>(std::malloc(Header + std::size_t(size)));
    if (block == nullptr)
        return nullptr;
    std::memcpy(block, &size, sizeof size);
    budget->Used += std::size_t(size);
    // Stepping over a whole Header keeps the alignment malloc gives; release and reallocate step
    // back by the same amount.
    return block + Header;
}

void release(FT_Memory memory, void* pointer)
{
    if (pointer == nullptr)
        return;
    auto* budget = static_cast<FreeTypeLibrary::Budget*>(memory->user);
    auto* block = static_cast<unsigned char*>(pointer) - Header;
    long size = 0;
    std::memcpy(&size, block, sizeof size);
    budget->Used -= std::size_t(size);
    std::free(block);
}

void* reallocate(FT_Memory memory, long, long newSize, void* pointer)
{
    if (pointer == nullptr)
        return allocate(memory, newSize);
    auto* budget = static_cast<FreeTypeLibrary::Budget*>(memory->user);
    auto* block = static_cast<unsigned char*>(pointer) - Header;
    long oldSize = 0;
    std::memcpy(&oldSize, block, sizeof oldSize);
    // Only growth is held against the budget. On either refusal the old block, its stored size and
    // the count stay as they were, so FreeType can still use and free it.
    if (newSize <= 0 || (newSize > oldSize && std::size_t(newSize - oldSize) > budget->Limit - budget->Used))
        return nullptr;
    auto* moved = static_cast<unsigned char*>(std::realloc(block, Header + std::size_t(newSize)));
    if (moved == nullptr)
        return nullptr;
    std::memcpy(moved, &newSize, sizeof newSize);
    budget->Used = budget->Used - std::size_t(oldSize) + std::size_t(newSize);
    return moved + Header;
}

} // namespace

FreeTypeLibrary::FreeTypeLibrary(std::unique_ptr<Budget> budget, std::unique_ptr<FT_MemoryRec_> memory,
                                 FT_Library library)
    : budget_(std::move(budget)), memory_(std::move(memory)), library_(library)
{
}

// FreeType keeps the addresses of the record and the budget; moving the unique_ptrs leaves both
// where they are. The emptied library_ stops the moved-from object from ending the library.
FreeTypeLibrary::FreeTypeLibrary(FreeTypeLibrary&& other) noexcept
    : budget_(std::move(other.budget_)), memory_(std::move(other.memory_)), library_(std::exchange(other.library_, nullptr))
{
}

Result<FreeTypeLibrary> FreeTypeLibrary::start(std::size_t budget)
{
    auto counted = std::make_unique<Budget>();
    counted->Limit = budget;
    auto memory = std::make_unique<FT_MemoryRec_>();
    memory->user = counted.get();
    memory->alloc = allocate;
    memory->free = release;
    memory->realloc = reallocate;
    FT_Library library = nullptr;
    if (const FT_Error error = FT_New_Library(memory.get(), &library))
        return failure(Reason::words("FreeType cannot start: %1", freeTypeReason(error)));
    // FT_New_Library starts without any font drivers. They are added before the properties, which
    // are set on modules already present.
    FT_Add_Default_Modules(library);
    FT_Set_Default_Properties(library);
    return FreeTypeLibrary(std::move(counted), std::move(memory), library);
}

FreeTypeLibrary::~FreeTypeLibrary()
{
    // Runs before the members are destroyed, so the frees it causes still find the record and the
    // budget.
    if (library_ != nullptr)
        FT_Done_Library(library_);
}

