/*
 * Checks WriteZip and ReadZip against the system's zip and unzip programs and against each other.
 * Archives are built in memory and written to a temporary file named after the process id, so that
 * runs side by side do not collide. The second test alters a finished archive's bytes to see a
 * false size refused.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/core/Exceptions.h"
#include "platform/office/Zip.h"

using namespace vorta;

namespace {

// The command goes through the shell, which the redirections and "&&" below depend on.
std::string Executa(const std::string& comando) {
  std::string saida;
  FILE* p = popen(comando.c_str(), "r");
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) saida.append(buf, n);
  pclose(p);
  return saida;
}

}  // namespace

// What we write, the standard tools read; what they write, we read back.
TEST(Zip, RoundTripsWithTheStandardTools) {
  const std::string grande(100000, 'x');
  // The third field asks for an entry to be kept uncompressed, as the check of Stored at the end
  // confirms.
  std::vector<ZipEntry> entradas = {{"mimetype", "application/vnd.oasis.opendocument.text", true},
                                    {"content.xml", "<texto>Ação «<<NOME>>»</texto>", false},
                                    {"dir/grande.txt", grande, false}};
  const auto arquivo =
      std::filesystem::temp_directory_path() / ("zip-teste-" + std::to_string(::getpid()) + ".zip");
  // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
  // closed before unzip opens it.
  std::ofstream(arquivo, std::ios::binary) << WriteZip(entradas);
  EXPECT_EQ(Executa("unzip -p " + arquivo.string() + " content.xml"), entradas[1].Data);
  EXPECT_EQ(Executa("unzip -p " + arquivo.string() + " dir/grande.txt"), grande);
  // Names are listed in the order written, which keeps mimetype first.
  EXPECT_EQ(Executa("unzip -Z1 " + arquivo.string()), "mimetype\ncontent.xml\ndir/grande.txt\n");

  // zip adds to an archive that already exists. Without the removal the three entries above would
  // stay and the count of one would fail.
  std::filesystem::remove(arquivo);
  Executa("cd " + std::filesystem::temp_directory_path().string() + " && printf abc > zz-" +
          std::to_string(::getpid()) + ".txt && zip -q -9 " + arquivo.string() + " zz-" +
          std::to_string(::getpid()) + ".txt 2>/dev/null");
  // The file is missing when the zip program could not run, and this part is then passed over.
  if (std::filesystem::exists(arquivo)) {
    std::ifstream in(arquivo, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<ZipEntry> lidas = ReadZip(bytes);
    ASSERT_EQ(lidas.size(), 1u);
    EXPECT_EQ(lidas[0].Data, "abc");
    std::filesystem::remove(arquivo);
  }
  std::vector<ZipEntry> lidas = ReadZip(WriteZip(entradas));
  ASSERT_EQ(lidas.size(), 3u);
  EXPECT_TRUE(lidas[0].Stored);
  EXPECT_EQ(lidas[2].Data, grande);
  EXPECT_THROW(ReadZip("não é zip nenhum, só texto comprido o bastante"), Exception);
}

// An entry that claims more than its deflated bytes can ever give is
// refused before anything is taken from memory for it.
TEST(Zip, ASizeTheDataCannotHaveIsRefusedBeforeInflating) {
  std::string bytes = WriteZip({{"content.xml", std::string(100, 'x'), false}});
  // The central directory's entry: its uncompressed size at offset 24.
  const size_t central = bytes.find("PK\x01\x02");
  ASSERT_NE(central, std::string::npos);
  // The bytes F0 F1 F2 F3 read as 0xF3F2F1F0, about 4 billion, for an entry whose content is 100
  // bytes.
  for (int i = 0; i < 4; ++i) bytes[central + 24 + i] = static_cast<char>(0xF0 | i);
  try {
    ReadZip(bytes);
    ADD_FAILURE() << "read";
  } catch (const Exception& e) {
    // The message has to name the entry, so the refusal is known to come from the size check and
    // not from some other error.
    EXPECT_NE(e.Message().find("tamanho declarado de content.xml"), std::string::npos)
        << e.Message();
  }
}
