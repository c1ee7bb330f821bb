/*
 * Reads and writes ZIP archives held in strings, using zlib for raw deflate data and CRCs. Reading
 * starts from the end record, follows the central directory, and from each of its entries jumps to
 * the local header and the data behind it. Writing goes the other way: local headers and data go
 * straight to the output while the directory grows beside it, to be appended at the end. Only
 * name, data and the stored flag survive a round trip; times, attributes, comments and extra
 * fields are dropped.
 */
#include "platform/office/Zip.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>

#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

// No office model holds a part anywhere near this.
constexpr uint64_t kMaiorEntrada = uint64_t{512} << 20;

[[noreturn]] void invalido(const std::string& porque) {
  throw Exception("Arquivo compactado inválido: " + porque);
}

// Little-endian read of up to four bytes, taken from the highest down: 00 08 gives 8, then 8 * 256
// + 0 = 0x0800. Header fields are read through here, so a truncated archive raises instead of
// reading past the end.
uint32_t le(const std::string& b, size_t at, int bytes) {
  if (at + bytes > b.size()) invalido("fim inesperado");
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// The inverse of le: 0x0800 in two bytes is appended as 00 08.
void escreve(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::string inflaRaw(const std::string& dados, size_t tamanho) {
  std::string out(tamanho, '\0');
  z_stream z{};
  // Negative window bits select raw deflate: a ZIP entry carries no zlib header or checksum, and
  // inflate would reject it if it expected them.
  if (inflateInit2(&z, -MAX_WBITS) != Z_OK) invalido("zlib");
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.data()));
  z.avail_in = static_cast<uInt>(dados.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  // One call must do it all, as the output already has the declared size. Data that needs more
  // room or ends early does not reach Z_STREAM_END, and data that ends with fewer bytes fails the
  // total_out test.
  const int rc = inflate(&z, Z_FINISH);
  inflateEnd(&z);
  if (rc != Z_STREAM_END || z.total_out != tamanho) invalido("dados compactados corrompidos");
  return out;
}

std::string deflaRaw(const std::string& dados) {
  z_stream z{};
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
      Z_OK)
    throw Exception("zlib");
  // deflateBound gives the worst-case size for these settings, so a single Z_FINISH call always
  // has room; the string is cut to the real length afterwards.
  std::string out(deflateBound(&z, static_cast<uLong>(dados.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.data()));
  z.avail_in = static_cast<uInt>(dados.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&z, Z_FINISH);
  deflateEnd(&z);
  if (rc != Z_STREAM_END) throw Exception("zlib");
  out.resize(z.total_out);
  return out;
}

}  // namespace

std::vector<ZipEntry> ReadZip(const std::string& b) {
  // The end of central directory record: 22 bytes plus a comment of up to 64 KiB.
  if (b.size() < 22) invalido("curto demais");
  size_t fim = std::string::npos;
  // Searches backwards, since the comment's length is unknown. The decrement happens before the
  // body, so a 100-byte archive is first tried at 78, where exactly 22 bytes remain.
  for (size_t i = b.size() - 22 + 1; i-- > 0 && b.size() - i <= 22 + 65535;)
    if (le(b, i, 4) == 0x06054b50) {
      fim = i;
      break;
    }
  if (fim == std::string::npos) invalido("sem diretório central");
  const uint32_t total = le(b, fim + 10, 2);
  size_t pos = le(b, fim + 16, 4);
  std::vector<ZipEntry> entradas;
  for (uint32_t n = 0; n < total; ++n) {
    if (le(b, pos, 4) != 0x02014b50) invalido("diretório central");
    const uint32_t metodo = le(b, pos + 10, 2);
    const uint32_t crc = le(b, pos + 16, 4);
    // Sizes and CRC come from the central directory because a local header may leave them zero
    // when the archive was written as a stream.
    const uint32_t compactado = le(b, pos + 20, 4);
    const uint32_t tamanho = le(b, pos + 24, 4);
    const uint32_t nome = le(b, pos + 28, 2), extra = le(b, pos + 30, 2),
                   comentario = le(b, pos + 32, 2);
    const uint32_t local = le(b, pos + 42, 4);
    ZipEntry e;
    // The read at pos + 42 has already shown that 46 bytes exist here, so substr cannot start past
    // the end.
    e.Name = b.substr(pos + 46, nome);
    if (le(b, local, 4) != 0x04034b50) invalido("cabeçalho local de " + e.Name);
    // The local header has its own name and extra lengths, and the extra field often differs from
    // the directory's, so the data's start must be computed from these.
    const size_t inicio = local + 30 + le(b, local + 26, 2) + le(b, local + 28, 2);
    if (inicio + compactado > b.size()) invalido("fim inesperado em " + e.Name);
    const std::string dados = b.substr(inicio, compactado);
    if (metodo == 0) {
      e.Data = dados;
      e.Stored = true;
    } else if (metodo == 8) {
      // Deflate gives at most 1032 bytes for each one it keeps: a larger
      // size than that is no size the data can have, and would be taken
      // whole from memory before the data says otherwise.
      if (tamanho > uint64_t{compactado} * 1032 + 1024 || tamanho > kMaiorEntrada)
        invalido("tamanho declarado de " + e.Name);
      e.Data = inflaRaw(dados, tamanho);
    } else {
      invalido("método " + std::to_string(metodo) + " em " + e.Name);
    }
    // The CRC covers the uncompressed bytes, so it is checked after inflating.
    if (crc32(0, reinterpret_cast<const Bytef*>(e.Data.data()), static_cast<uInt>(e.Data.size())) !=
        crc)
      invalido("CRC de " + e.Name);
    entradas.push_back(std::move(e));
    // The next directory entry follows this one's 46 fixed bytes and three variable fields.
    pos += 46 + nome + extra + comentario;
  }
  return entradas;
}

std::string WriteZip(const std::vector<ZipEntry>& entries) {
  std::string out, central;
  for (const ZipEntry& e : entries) {
    const uint32_t crc =
        crc32(0, reinterpret_cast<const Bytef*>(e.Data.data()), static_cast<uInt>(e.Data.size()));
    const std::string dados = e.Stored ? e.Data : deflaRaw(e.Data);
    const uint32_t metodo = e.Stored ? 0 : 8;
    // Taken before anything of this entry is written: the directory must point at the local
    // header's signature.
    const uint32_t offset = static_cast<uint32_t>(out.size());
    // What both headers say of the entry: version 2.0 needed, UTF-8 names
    // (flag bit 11), the method, a fixed time (1980-01-01), CRC, sizes, name
    // length and no extra field.
    auto comum = [&](std::string& h) {
      escreve(h, 20, 2);
      escreve(h, 0x0800, 2);
      escreve(h, metodo, 2);
      escreve(h, 0, 2);
      escreve(h, 0x21, 2);
      escreve(h, crc, 4);
      escreve(h, static_cast<uint32_t>(dados.size()), 4);
      escreve(h, static_cast<uint32_t>(e.Data.size()), 4);
      escreve(h, static_cast<uint32_t>(e.Name.size()), 2);
      escreve(h, 0, 2);
    };
    escreve(out, 0x04034b50, 4);
    comum(out);
    out += e.Name;
    out += dados;
    // The directory entry repeats the shared fields and adds its own, 46 bytes before the name,
    // matching the offsets ReadZip uses.
    escreve(central, 0x02014b50, 4);
    escreve(central, 20, 2);  // made by version 2.0
    comum(central);
    escreve(central, 0, 2);  // comment length
    escreve(central, 0, 2);  // disk
    escreve(central, 0, 2);  // internal attributes
    escreve(central, 0, 4);  // external attributes
    escreve(central, offset, 4);
    central += e.Name;
  }
  const uint32_t inicioCentral = static_cast<uint32_t>(out.size());
  out += central;
  escreve(out, 0x06054b50, 4);
  escreve(out, 0, 2);
  escreve(out, 0, 2);
  escreve(out, static_cast<uint32_t>(entries.size()), 2);
  escreve(out, static_cast<uint32_t>(entries.size()), 2);
  escreve(out, static_cast<uint32_t>(central.size()), 4);
  escreve(out, inicioCentral, 4);
  escreve(out, 0, 2);
  return out;
}

}  // namespace vorta
