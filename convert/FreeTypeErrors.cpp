// FreeType's own messages for its errors, the table of its fterrdef.h written out as the words of
// reasons, so that the editor can say them in its language.

#include "FreeTypeLibrary.h"

#include FT_ERRORS_H

// Gives fixed words for an error code, without the number. Callers in the FreeType reader put the
// result into a longer reason as its %1: chooseSize, for one, gives "cannot be set to that size:
// invalid pixel size". They call it only after testing that the error is not 0, since success has
// no case here and would come out as "unknown error".
Reason freeTypeReason(FT_Error error)
{
    // The whole value is compared, so a FreeType built to add module numbers to its error codes
    // would send such codes to the default. The order of the cases does not matter, but each name
    // must exist in the FreeType headers built against, or the switch does not compile.
    switch (error) {
    // None of these texts holds a %1 or takes an argument. A text that did would need its value
    // passed to Reason::words, and only the error code is at hand here.
    case FT_Err_Cannot_Open_Resource: return Reason::words("cannot open resource");
    case FT_Err_Unknown_File_Format: return Reason::words("unknown file format");
    case FT_Err_Invalid_File_Format: return Reason::words("broken file");
    case FT_Err_Invalid_Version: return Reason::words("invalid FreeType version");
    case FT_Err_Lower_Module_Version: return Reason::words("module version is too low");
    case FT_Err_Invalid_Argument: return Reason::words("invalid argument");
    case FT_Err_Unimplemented_Feature: return Reason::words("unimplemented feature");
    case FT_Err_Invalid_Table: return Reason::words("broken table");
    case FT_Err_Invalid_Offset: return Reason::words("broken offset within table");
    case FT_Err_Array_Too_Large: return Reason::words("array allocation size too large");
    case FT_Err_Missing_Module: return Reason::words("missing module");
    case FT_Err_Missing_Property: return Reason::words("missing property");
    case FT_Err_Invalid_Glyph_Index: return Reason::words("invalid glyph index");
    // A character that the font lacks does not come through here during an import:
    // FT_Get_Char_Index gives 0 for it, not an error, and the reader makes a Missing note before
    // it loads anything.
    case FT_Err_Invalid_Character_Code: return Reason::words("invalid character code");
    case FT_Err_Invalid_Glyph_Format: return Reason::words("unsupported glyph image format");
    case FT_Err_Cannot_Render_Glyph: return Reason::words("cannot render this glyph format");
    case FT_Err_Invalid_Outline: return Reason::words("invalid outline");
    case FT_Err_Invalid_Composite: return Reason::words("invalid composite glyph");
    case FT_Err_Too_Many_Hints: return Reason::words("too many hints");
    case FT_Err_Invalid_Pixel_Size: return Reason::words("invalid pixel size");
    case FT_Err_Invalid_SVG_Document: return Reason::words("invalid SVG document");
    // The handle errors concern the objects passed to FreeType, such as a null face or library,
    // rather than the bytes of a font. Seeing one points to the calling code, for example to a
    // face used after its library is gone.
    case FT_Err_Invalid_Handle: return Reason::words("invalid object handle");
    case FT_Err_Invalid_Library_Handle: return Reason::words("invalid library handle");
    case FT_Err_Invalid_Driver_Handle: return Reason::words("invalid module handle");
    case FT_Err_Invalid_Face_Handle: return Reason::words("invalid face handle");
    case FT_Err_Invalid_Size_Handle: return Reason::words("invalid size handle");
    case FT_Err_Invalid_Slot_Handle: return Reason::words("invalid glyph slot handle");
    case FT_Err_Invalid_CharMap_Handle: return Reason::words("invalid charmap handle");
    case FT_Err_Invalid_Cache_Handle: return Reason::words("invalid cache manager handle");
    case FT_Err_Invalid_Stream_Handle: return Reason::words("invalid stream handle");
    case FT_Err_Too_Many_Drivers: return Reason::words("too many modules");
    case FT_Err_Too_Many_Extensions: return Reason::words("too many extensions");
    // FreeType reports a failed allocation as a code and throws nothing, so it arrives here like
    // any other error. The reader checks a bitmap's metrics before loading it whole, which keeps a
    // claimed size of 65535 x 65535 from getting this far.
    case FT_Err_Out_Of_Memory: return Reason::words("out of memory");
    case FT_Err_Unlisted_Object: return Reason::words("unlisted object");
    // The stream and frame errors come from reading the font's data. They apply to a font held in
    // memory too: FreeType reads it as a stream that ends at the last byte, so a file cut short
    // can show up as a failed seek, read or frame.
    case FT_Err_Cannot_Open_Stream: return Reason::words("cannot open stream");
    case FT_Err_Invalid_Stream_Seek: return Reason::words("invalid stream seek");
    case FT_Err_Invalid_Stream_Skip: return Reason::words("invalid stream skip");
    case FT_Err_Invalid_Stream_Read: return Reason::words("invalid stream read");
    case FT_Err_Invalid_Stream_Operation: return Reason::words("invalid stream operation");
    case FT_Err_Invalid_Frame_Operation: return Reason::words("invalid frame operation");
    case FT_Err_Nested_Frame_Access: return Reason::words("nested frame access");
    case FT_Err_Invalid_Frame_Read: return Reason::words("invalid frame read");
    // The raster errors belong to turning an outline into pixels. In an import that happens in
    // FT_Outline_Get_Bitmap, or in FT_Load_Glyph when it is asked to render, and the glyph is then
    // refused with "FreeType cannot render it: " before these words.
    case FT_Err_Raster_Uninitialized: return Reason::words("raster uninitialized");
    case FT_Err_Raster_Corrupted: return Reason::words("raster corrupted");
    case FT_Err_Raster_Overflow: return Reason::words("raster overflow");
    case FT_Err_Raster_Negative_Height: return Reason::words("negative height while rastering");
    case FT_Err_Too_Many_Caches: return Reason::words("too many registered caches");
    // From here to the instruction definitions, the errors are mostly those of running a font's
    // own hinting programs. outlineGlyph loads glyphs with hinting left on, so a broken program
    // can refuse a glyph at loading, before anything is drawn.
    case FT_Err_Invalid_Opcode: return Reason::words("invalid opcode");
    case FT_Err_Too_Few_Arguments: return Reason::words("too few arguments");
    case FT_Err_Stack_Overflow: return Reason::words("stack overflow");
    case FT_Err_Code_Overflow: return Reason::words("code overflow");
    case FT_Err_Bad_Argument: return Reason::words("bad argument");
    case FT_Err_Divide_By_Zero: return Reason::words("division by zero");
    case FT_Err_Invalid_Reference: return Reason::words("invalid reference");
    case FT_Err_Debug_OpCode: return Reason::words("found debug opcode");
    case FT_Err_ENDF_In_Exec_Stream: return Reason::words("found ENDF opcode in execution stream");
    case FT_Err_Nested_DEFS: return Reason::words("nested DEFS");
    case FT_Err_Invalid_CodeRange: return Reason::words("invalid code range");
    case FT_Err_Execution_Too_Long: return Reason::words("execution context too long");
    case FT_Err_Too_Many_Function_Defs: return Reason::words("too many function definitions");
    case FT_Err_Too_Many_Instruction_Defs: return Reason::words("too many instruction definitions");
    // The word in brackets is the tag by which an SFNT font (TrueType, OpenType) names the table,
    // so the message can be matched with what a font tool lists.
    case FT_Err_Table_Missing: return Reason::words("SFNT font table missing");
    case FT_Err_Horiz_Header_Missing: return Reason::words("horizontal header (hhea) table missing");
    case FT_Err_Locations_Missing: return Reason::words("locations (loca) table missing");
    case FT_Err_Name_Table_Missing: return Reason::words("name table missing");
    case FT_Err_CMap_Table_Missing: return Reason::words("character map (cmap) table missing");
    case FT_Err_Hmtx_Table_Missing: return Reason::words("horizontal metrics (hmtx) table missing");
    case FT_Err_Post_Table_Missing: return Reason::words("PostScript (post) table missing");
    case FT_Err_Invalid_Horiz_Metrics: return Reason::words("invalid horizontal metrics");
    case FT_Err_Invalid_CharMap_Format: return Reason::words("invalid character map (cmap) format");
    case FT_Err_Invalid_PPem: return Reason::words("invalid ppem value");
    case FT_Err_Invalid_Vert_Metrics: return Reason::words("invalid vertical metrics");
    case FT_Err_Could_Not_Find_Context: return Reason::words("could not find context");
    case FT_Err_Invalid_Post_Table_Format: return Reason::words("invalid PostScript (post) table format");
    case FT_Err_Invalid_Post_Table: return Reason::words("invalid PostScript (post) table");
    case FT_Err_DEF_In_Glyf_Bytecode: return Reason::words("found FDEF or IDEF opcode in glyf bytecode");
    // Can concern a single glyph: a strike need not hold a picture for every character that the
    // font's map lists, so the rest of the font may still import.
    case FT_Err_Missing_Bitmap: return Reason::words("missing bitmap in strike");
    case FT_Err_Missing_SVG_Hooks: return Reason::words("SVG hooks have not been set");
    case FT_Err_Syntax_Error: return Reason::words("opcode syntax error");
    case FT_Err_Stack_Underflow: return Reason::words("argument stack underflow");
    case FT_Err_Ignore: return Reason::words("ignore");
    case FT_Err_No_Unicode_Glyph_Name: return Reason::words("no Unicode glyph name found");
    case FT_Err_Glyph_Too_Big: return Reason::words("glyph too big for hinting");
    // The quoted names from here to `BBX' are keywords of the BDF text format, to be looked for in
    // the source file as they stand. The opening backtick and closing apostrophe are part of the
    // message.
    case FT_Err_Missing_Startfont_Field: return Reason::words("`STARTFONT' field missing");
    case FT_Err_Missing_Font_Field: return Reason::words("`FONT' field missing");
    case FT_Err_Missing_Size_Field: return Reason::words("`SIZE' field missing");
    case FT_Err_Missing_Fontboundingbox_Field: return Reason::words("`FONTBOUNDINGBOX' field missing");
    case FT_Err_Missing_Chars_Field: return Reason::words("`CHARS' field missing");
    case FT_Err_Missing_Startchar_Field: return Reason::words("`STARTCHAR' field missing");
    case FT_Err_Missing_Encoding_Field: return Reason::words("`ENCODING' field missing");
    case FT_Err_Missing_Bbx_Field: return Reason::words("`BBX' field missing");
    case FT_Err_Bbx_Too_Big: return Reason::words("`BBX' too big");
    case FT_Err_Corrupted_Font_Header: return Reason::words("Font header corrupted or missing fields");
    case FT_Err_Corrupted_Font_Glyphs: return Reason::words("Font glyphs corrupted or missing fields");
    // Leaves the switch for the return below it, so a code added by a newer FreeType still gives a
    // usable reason. Its number is lost: two different unlisted codes read the same.
    default: break;
    }
    return Reason::words("unknown error");
}
