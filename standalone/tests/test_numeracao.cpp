// How a new stand-alone note takes its number: the number the header shows
// is a proposal; the save draws it again inside its own transaction, so that
// a number another clerk stored meanwhile is never repeated and a note left
// unsaved takes none away. Both numberings the company may use: the NF-e
// numbering of the database and the highest number of the species and
// series plus one.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/db/Connection.h"
#include "standalone/tests/StandaloneTest.h"

namespace vorta {
namespace {

struct CasoNumeracao {
  const char* nome;
  bool nfe;  // the company numbers through the NF-e numbering
};

class Numeracao : public StandaloneTest, public ::testing::WithParamInterface<CasoNumeracao> {
 protected:
  Numeracao() {
    if (!GetParam().nfe) Parametro("UTILIZA_NFE", "0, CONTROLA_NUMERACAO_NOTA = 1");
  }

  // What another clerk's save leaves, from a session of its own: its note
  // stored under `numero` and, for the NF-e numbering, the numbering moved on.
  void OutroBalconistaGrava(double numero) {
    std::unique_ptr<Connection> outro = db.openSession();
    outro->StartTransaction();
    BindValues n{{"N", Variant(numero)}};
    outro->Run(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
        "ESPECIE, SERIE, ORIGEM, DATA_EMISSAO, DATA_SAIDA) "
        "VALUES (900 + :N, :N, 1, 'NFE', '1', 'M', 45366, 45366)",
        n);
    if (GetParam().nfe) {
      BindValues s{{"N", Variant(numero)}};
      outro->Run(
          "INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SERIE, SEQUENCIA_NOTA) "
          "VALUES (1, '1', :N)",
          s);
    }
    outro->Commit();
  }

  std::vector<double> Numeros() {
    std::vector<double> numeros;
    for (const auto& row : db.exec("SELECT NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA ORDER BY 1").Rows)
      numeros.push_back(row[0].AsFloat());
    return numeros;
  }
};

TEST_P(Numeracao, ANumberAnotherClerkStoredMeanwhileIsNotRepeated) {
  std::string proposto;
  NovaNota([&](TF_Nota_Avulsa_Detalhe& d) {
    proposto = d.DBEdit2->Text();
    OutroBalconistaGrava(1);
  });
  EXPECT_EQ(proposto, "1");
  EXPECT_EQ(Numeros(), (std::vector<double>{1, 2}));
  EXPECT_EQ(
      db.value("SELECT NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA < 900")
          .AsFloat(),
      2);
}

TEST_P(Numeracao, ANoteLeftUnsavedTakesNoNumber) {
  ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    d.DBEdit17->typeAndLeave("30");
    EXPECT_EQ(d.DBEdit2->Text(), "1");
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    d.B_Sair->userClick();
  });
  Lista().B_Novo->userClick();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA"), 0);

  NovaNota();
  EXPECT_EQ(Numeros(), (std::vector<double>{1}));
}

INSTANTIATE_TEST_SUITE_P(Casos, Numeracao,
                         ::testing::Values(CasoNumeracao{"NumeracaoNFe", true},
                                           CasoNumeracao{"MaiorNumeroMaisUm", false}),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace vorta
