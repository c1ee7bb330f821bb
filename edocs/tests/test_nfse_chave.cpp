// The clerk applies by hand the NFS-e key the municipality did not return.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "edocs/nfse/U_eDocSetaChaveNFSe.h"
#include "edocs/tests/EdocsTest.h"
#include "platform/db/Connection.h"
#include "platform/os/KeyStore.h"

namespace vorta {
namespace {

constexpr const char* kChave = "Software\\Corvella\\Vorta\\EdocNFSe";

class ChaveNFSe : public EdocsTest {
 protected:
  ChaveNFSe() {
    const std::string base =
        std::filesystem::temp_directory_path() / ("vorta-nfse-" + std::to_string(::getpid()));
    config_ = base + ".ini";
    banco_ = base + ".db";
    std::filesystem::remove(banco_);
    setenv("VORTA_KEYSTORE", config_.c_str(), 1);
    KeyStore ks;
    ks.WriteString(kChave, "Banco", banco_);
    ks.WriteString(kChave, "Usuario", "edoc");
    {
      Connection gerenciador(banco_);
      gerenciador.Run(
          "CREATE TABLE TspdNFSe (nprotocolo VARCHAR2(100), dtautorizacao DATE, nnota "
          "VARCHAR2(20), codverificacao VARCHAR2(20), situacao VARCHAR2(20), nrps VARCHAR2(20))");
      gerenciador.Run(
          "INSERT INTO TspdNFSe (codverificacao, situacao, nrps) VALUES ('X1', "
          "'REJEITADA', '77')");
      gerenciador.Run(
          "INSERT INTO TspdNFSe (codverificacao, situacao, nrps) VALUES ('X2', "
          "'ENVIADA', '77')");
      gerenciador.Run(
          "INSERT INTO TspdNFSe (codverificacao, situacao, nrps) VALUES ('X3', "
          "'REJEITADA', '78')");
    }
    db.exec("UPDATE VORTA_RH.FUNCIONARIO SET EDOC_PERMITIR_CANCELAR = 1");
    db.exec(
        "INSERT INTO VORTA_NFE.PARAMETROS_NFSE (CODIGO_EMPRESA, NOME_CIDADE_MANAGER, "
        "NOME_CIDADE_DESCARTE, SUFIXO_PROTOCOLO) VALUES (1, 'TarveloSP', 'Tarvelo', "
        "'1_3552205')");
    clock.AdvanceSeconds(37 * 60 + 12);
  }
  ~ChaveNFSe() override {
    unsetenv("VORTA_KEYSTORE");
    std::filesystem::remove(config_);
    std::filesystem::remove(banco_);
    std::filesystem::remove(banco_ + "-wal");
    std::filesystem::remove(banco_ + "-shm");
  }
  // The manager's rows as "nrps situacao nprotocolo nnota codverificacao".
  std::vector<std::string> Linhas() {
    Connection gerenciador(banco_);
    std::vector<std::string> r;
    for (const auto& l :
         gerenciador
             .Run("SELECT nrps, situacao, nprotocolo, nnota, codverificacao FROM TspdNFSe "
                  "ORDER BY codverificacao, nrps")
             .Rows) {
      std::string s;
      for (const Variant& v : l) s += (s.empty() ? "" : " ") + (v.IsNull() ? "-" : v.AsString());
      r.push_back(s);
    }
    return r;
  }
  TF_eDocSetaChaveNFSe& Dialogo(const std::string& chave) {
    auto* d = make<TF_eDocSetaChaveNFSe>(&Application(), "F_eDocSetaChaveNFSe");
    d->edNFSe->SetText("77");
    d->edChave->SetText(chave);
    return *d;
  }
  std::string config_, banco_;
};

TEST_F(ChaveNFSe, ChaveAplicadaNasLinhasRejeitadasDoRPS) {
  TF_eDocSetaChaveNFSe& d = Dialogo("abcd-xyzw");
  ui.expectDlg(mtInformation, "Ok, chave aplicada!");
  d.B_OK->userClick();
  EXPECT_EQ(d.ModalResult(), mrOk);
  EXPECT_EQ(Linhas(),
            (std::vector<std::string>{"77 ENVIADA - - X2", "78 REJEITADA - - X3",
                                      "77 ENVIADA ABCD-XYZW_15/03/2024 00:00:00_1_3552205 77 -"}));
}

TEST_F(ChaveNFSe, ChaveCurtaOuUsuarioSemDireitoNaoGravam) {
  TF_eDocSetaChaveNFSe& d = Dialogo("ABCD-XY");
  ui.expectDlg(mtWarning, "Informe a chave!");
  d.B_OK->userClick();
  EXPECT_NE(d.ModalResult(), mrOk);

  db.exec("UPDATE VORTA_RH.FUNCIONARIO SET EDOC_PERMITIR_CANCELAR = NULL");
  d.edChave->SetText("ABCD-XYZW");
  ui.expectDlg(mtWarning,
               "O seu Usuário não tem Permissão para cancelar documentos eletrônicos (Cadastro de "
               "Funcionário). Por Favor Verifique!");
  d.B_OK->userClick();
  EXPECT_EQ(Linhas()[0], "77 REJEITADA - - X1");
}

}  // namespace
}  // namespace vorta
