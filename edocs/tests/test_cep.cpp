// The postcode lookup against the postcode service on loopback.
#include <cstdlib>
#include <filesystem>

#include "edocs/lookups/U_CEP.h"
#include "edocs/standin/ServicoCepStandIn.h"
#include "edocs/tests/EdocsTest.h"
#include "frame/RotinasCodificacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/db/MemTable.h"
#include "platform/os/KeyStore.h"

namespace vorta {
namespace {

// The key-store path under which the fixture writes the service address and the parts of the
// caller's identity.
constexpr const char* kChave = "Software\\Corvella\\Vorta\\CEP";

class CepTest : public EdocsTest {
 protected:
  CepTest() {
    // The process id in the name keeps test processes running at the same time from sharing a
    // settings file.
    arquivo_ = std::filesystem::temp_directory_path() /
               ("vorta-cep-" + std::to_string(::getpid()) + ".ini");
    // Must come before the KeyStore below is built, so that the settings go to the temporary file.
    setenv("VORTA_KEYSTORE", arquivo_.c_str(), 1);
    KeyStore ks;
    ks.WriteString(kChave, "Endereco", servico.Url());
    ks.WriteString(kChave, "PrefixoChave", "47");
    ks.WriteString(kChave, "CodigoChave", "3");
    ks.WriteString(kChave, "SufixoChave", "1234567");
    // Town code, postcode without hyphen, street, state, town and district; the lookup returns the
    // postcode with its hyphen.
    servico.Endereco({"3170107", "38010100", "RUA ARTUR MACHADO", "MG", "UBERABA", "CENTRO"});
    cep = make<TF_CEP>(&Application(), "F_CEP");
  }
  ~CepTest() override {
    unsetenv("VORTA_KEYSTORE");
    std::filesystem::remove(arquivo_);
  }

  // Reads the first cell of the first row, so it suits queries such as COUNT that return a row
  // even when nothing matches.
  long long Conta(const std::string& sql) { return db.exec(sql).Rows.at(0).at(0).AsInteger(); }

  ServicoCepStandIn servico;
  TF_CEP* cep = nullptr;

 private:
  std::filesystem::path arquivo_;
};

TEST_F(CepTest, KnownPostcodeFillsDataAndRegistersTownAndPostcodeOnce) {
  ASSERT_EQ(cep->Consulta("38010-100"), 0);
  EXPECT_EQ(cep->Dados.CEP, "38010-100");
  EXPECT_EQ(cep->Dados.Municipio, "UBERABA");
  EXPECT_EQ(cep->Dados.Endereco, "RUA ARTUR MACHADO");
  // The last condition checks that the new town's code repeats its generated id.
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_FIN.CIDADE WHERE DESCRICAO = 'UBERABA' AND UF = "
                  "'MG' AND CODIGO_MUNICIPIO_IBGE = 3170107 AND CODIGO = ID_CIDADE"),
            1);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_FIN.CEP C, VORTA_FIN.CIDADE D WHERE C.CEP = "
                  "'38010-100' AND C.CODIGO_CIDADE = D.ID_CIDADE AND C.BAIRRO = 'CENTRO' AND "
                  "C.LOGRADOURO = 'RUA ARTUR MACHADO'"),
            1);

  // The second lookup finds the town and postcode already registered and must add neither again.
  ASSERT_EQ(cep->Consulta("38010-100"), 0);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_FIN.CIDADE"), 1);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_FIN.CEP"), 1);

  // The call: the operation's SOAP action, the postcode without hyphen and
  // the identity built from the settings, the database name and the CNPJ.
  auto r = servico.Requisicoes().at(0);
  EXPECT_EQ(r.Caminho, "/WS/ConsultaCepWS.dll/soap/ISDMCep");
  EXPECT_EQ(r.SoapAction, "\"urn:U_SDM-ISDMCep#ConsultaCep\"");
  EXPECT_EQ(ServicoCepStandIn::Parametro(r, "cep"), "38010100");
  const std::string banco = UpperCase(DataModule_Library->Database1->Params.Values("SERVER NAME"));
  // The order of the parts matters, because MD5 over the same pieces in another order gives a
  // different identity.
  EXPECT_EQ(ServicoCepStandIn::Parametro(r, "pHashAut"),
            MD5Hex("47" + banco + "11222333000181" + "3" + "1234567"));
  // rfind with position 0 can only match at the start, so a result of 0 means the text begins with
  // "SR:".
  EXPECT_EQ(ServicoCepStandIn::Parametro(r, "pInfo").rfind("SR:", 0), 0u);
}

TEST_F(CepTest, TownSpelledOtherwiseGetsARowOfItsOwn) {
  db.exec(
      "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (7, 7, "
      "'Uberaba', 'MG')");
  // Names are compared with case: 'Uberaba' does not match 'UBERABA', so a second row for the same
  // state appears.
  ASSERT_EQ(cep->Consulta("38010-100"), 0);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_FIN.CIDADE WHERE UF = 'MG'"), 2);
}

TEST_F(CepTest, MalformedUnknownAndFailingLookups) {
  // `chamadas` is the number of requests the case may cause. Malformed postcodes give -1 without
  // reaching the service, a well-formed unknown one gives -1 after one request, and a failing
  // service gives 9.
  struct Caso {
    const char* cep;
    bool falha;
    int esperado;
    size_t chamadas;
  } casos[] = {
      {"38010100", false, -1, 0},  {"3801-0100", false, -1, 0}, {"", false, -1, 0},
      {"99999-999", false, -1, 1}, {"38010-100", true, 9, 1},
  };
  for (const Caso& c : casos) {
    const size_t antes = servico.Requisicoes().size();
    servico.Falha(c.falha);
    // A leftover from an earlier lookup; once the service is asked, it must be gone even if
    // nothing was found.
    cep->Dados.Municipio = "SOBRA";
    EXPECT_EQ(cep->Consulta(c.cep), c.esperado) << c.cep;
    EXPECT_EQ(servico.Requisicoes().size() - antes, c.chamadas) << c.cep;
    if (c.chamadas) {
      EXPECT_EQ(cep->Dados.Municipio, "") << c.cep;
    }
  }
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_FIN.CEP"), 0);
}

TEST_F(CepTest, UnreachableServiceGivesNine) {
  // Written after the form was created and still effective, so the address is read when the lookup
  // runs. An unreachable service gives the same 9 as a failing one.
  KeyStore().WriteString(kChave, "Endereco", "http://127.0.0.1:1");
  EXPECT_EQ(cep->Consulta("38010-100"), 9);
}

TEST_F(CepTest, AddressSearchListsPostcodesAndTheChosenOneIsLookedUp) {
  // A second street beginning with ARTUR, so that the search returns two rows and the choice
  // between them matters.
  servico.Endereco({"3170107", "38020200", "RUA ARTUR DE MELO", "MG", "UBERABA", "ABADIA"});
  ui.onModal<TF_CEP>([](TF_CEP& f) {
    f.edtEnd->SetText("artur");
    f.edtUf->SetText("mg");
    f.B_Localiza->userClick();
    ASSERT_EQ(f.tblResultado->RecordCount(), 2);
    // Moves off the first row, so the result proves that OK takes the current row and not simply
    // the first.
    f.tblResultado->Next();
    f.B_OK->userClick();
  });
  EXPECT_EQ(cep->Pesquisa(), 0);
  EXPECT_EQ(cep->Dados.CEP, "38020-200");
  // The text was typed in lower case; the request carries it in capitals.
  EXPECT_EQ(ServicoCepStandIn::Parametro(servico.Requisicoes().at(0), "endereco"), "ARTUR");

  // One way out: Cancela, which Esc reads as too.
  ui.onModal<TF_CEP>([](TF_CEP& f) {
    EXPECT_FALSE(f.B_Sair->Visible());
    EXPECT_EQ(f.Sair1->Caption, "Cancela");
    EXPECT_EQ(f.B_Cancela->Caption, "&Cancela");
    f.B_Cancela->userClick();
  });
  // Giving up returns -2, distinct from the -1 of an unknown postcode.
  EXPECT_EQ(cep->Pesquisa(), -2);

  // From the keyboard: F3 searches, Enter takes the current row, Esc leaves.
  ui.onModal<TF_CEP>([](TF_CEP& f) {
    f.edtEnd->SetText("artur");
    f.pressKey(VK_F3);
    ASSERT_EQ(f.tblResultado->RecordCount(), 2);
    // The cursor has not moved, so Enter takes the first row, 38010-100.
    f.pressKey(VK_RETURN);
  });
  EXPECT_EQ(cep->Pesquisa(), 0);
  EXPECT_EQ(cep->Dados.CEP, "38010-100");
  ui.onModal<TF_CEP>([](TF_CEP& f) { f.pressKey(VK_ESCAPE); });
  EXPECT_EQ(cep->Pesquisa(), -2);
}

}  // namespace
}  // namespace vorta
