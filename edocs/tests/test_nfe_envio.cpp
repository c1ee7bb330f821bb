// Sending NF-e from the console to the document manager and reading the
// authority's answers into the notes.
#include "edocs/tests/EdocsTest.h"

namespace vorta {

namespace {

using Manager = edoc::ManagerEdocStandIn;

class EnvioNFe : public EdocsTest {};

TEST_F(EnvioNFe, AuthorisedBatchStoresProtocolDateAndXml) {
  std::vector<int> notas = Fatura(1, 2);
  ASSERT_EQ(notas.size(), 2u);
  std::vector<std::string> verdes;
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnEnvia->userClick();
    verdes = Log(f, clGreen);
  });
  for (int id : notas) {
    EXPECT_EQ(Situacao(id), "A") << id;
    EXPECT_FALSE(Coluna(id, "NUMERO_PROTOCOLO").IsNull());
    EXPECT_NE(Coluna(id, "ARQUIVO_NFE").AsString().find("<nfeProc"), std::string::npos);
    EXPECT_EQ(Chave(id).size(), 44u);
    auto doc = manager.Busca(Chave(id));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Situacao, "AUTORIZADA");
  }
  ASSERT_EQ(verdes.size(), 2u);
  EXPECT_EQ(verdes[0],
            "NFe: " + Coluna(notas[0], "NUMERO").AsString() + " : Autorizado o uso da NF-e");
}

}  // namespace

}  // namespace vorta
