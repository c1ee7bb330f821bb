// The freight-service screen under a database that fails. Each exchange
// with the platform is stored after its answer: sending the load and
// cancelling it stop at the end of an exchange, which the next "Envia" or
// "Resolve" takes up from the platform's own state, and what an exchange
// stores is whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "freight_soap/U_MultiCTeMotivoCancelamento.h"
#include "freight_soap/tests/MultiCTeTest.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"

using namespace vorta;

namespace {

class Falhas : public MultiCTeTest {
 protected:
  // The platform as it is when the clerk is about to act: every run starts
  // from it; what the screen tells is its progress panel.
  FaultedSave Salva(const std::string& nome) {
    FaultedSave save;
    save.Name = nome;
    save.Steps = true;
    // The exchange's log row is written on a best-effort basis: a failure
    // to write it is told in red and the exchange goes on.
    save.Ignored = {"VORTA_MAT.INTEGRACAO_LOG"};
    // The load's situation is the platform's, asked again after every
    // operation whatever its outcome.
    save.IgnoredColumns = {"VORTA_VEN.ROMANEIO_MULTICTE.SITUACAO_CARGA_MULTICTE"};
    std::shared_ptr<const PlataformaFretesStandIn::Memoria> memoria = plataforma.Lembra();
    save.Reset = [this, memoria] { plataforma.Restaura(*memoria); };
    save.Told = [this] { return Progresso(); };
    return save;
  }
};

TEST_F(Falhas, SendingALoadStopsAtTheEndOfANotesExchange) {
  AbreTela();
  FaultedSave save = Salva("sending a romaneio's load to the freight platform");
  save.Save = [this] { tela->btnEnviarNFe->userClick(); };
  ExpectWholeOrNothing(save);
}

TEST_F(Falhas, CancellingALoadStopsAtTheEndOfAnExchange) {
  AbreTela();
  tela->btnEnviarNFe->userClick();
  ASSERT_EQ(plataforma.Cargas().size(), 1u);
  FaultedSave save = Salva("cancelling a load on the freight platform");
  save.Save = [this] {
    ui.onModal<TF_MultiCTeMotivoCancelamento>([](TF_MultiCTeMotivoCancelamento& d) {
      d.edtMotivo->SetText("Carga desfeita pelo cliente");
      d.B_Confirmar->userClick();
    });
    tela->btnCancelaNFe->userClick();
  };
  ExpectWholeOrNothing(save);
}

// Resolving fetches and imports every document of the load: its positions
// run in four cases side by side.
class FalhasResolve : public Falhas, public ::testing::WithParamInterface<int> {};

TEST_P(FalhasResolve, ResolvingALoadImportsEachCTeWholeOrNotAtAll) {
  AbreTela();
  tela->btnEnviarNFe->userClick();
  ASSERT_EQ(plataforma.Cargas().size(), 1u);
  FaultedSave save = Salva("resolving a load: documents fetched, each CT-e an incoming note");
  // A CT-e that fails is taken up by the next one, and by the next run:
  // only a fault that lasts shows what one document leaves.
  save.Lasting = true;
  // Why a CT-e failed is written on its order after the rollback.
  save.IgnoredColumns = {"VORTA_VEN.ROMANEIO_MULTICTE.SITUACAO_CARGA_MULTICTE",
                         "VORTA_VEN.ITEM_MULTICTE.CTE_LOG_ERROS"};
  // A CT-e is registered before its note is attempted: no note of a CT-e
  // without its register row, nor a note without its payables.
  save.Invariants = {
      R"sql(SELECT N.CHAVE_ACESSO_NFE FROM VORTA_MAT.NOTA_ENTRADA N
             WHERE NOT EXISTS (SELECT 1 FROM VORTA_FIS.MDE_CONSULTARETORNO M
                                WHERE M.CHAVE = N.CHAVE_ACESSO_NFE))sql",
      R"sql(SELECT N.CHAVE_ACESSO_NFE FROM VORTA_MAT.NOTA_ENTRADA N
             WHERE NOT EXISTS (SELECT 1 FROM VORTA_FIN.TITULO_PAGAR T
                                WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA))sql"};
  save.Save = [this] {
    for (int i = 0; i < 2; ++i)
      ui.onModal<TF_Nota_Entrada_Detalhe_Novo>(
          [](TF_Nota_Entrada_Detalhe_Novo& d) { d.B_Sair->userClick(); });
    tela->btnResolveNFe->userClick();
  };
  save.Shard = GetParam();
  save.Shards = 4;
  ExpectWholeOrNothing(save);
}

INSTANTIATE_TEST_SUITE_P(Posicoes, FalhasResolve, ::testing::Range(0, 4));

}  // namespace
