// Closing, reopening and saving a romaneio on its detail screen, and the
// sanitary certificate numbers kept with it.
#include <gtest/gtest.h>

#include <functional>

#include "frame/RotinasSessao.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/tests/InvoicingTest.h"

namespace vorta {
namespace {

using Estado = InvoicingTest::Estado;
using Detalhe = TF_Faturamento_Detalhe_Romaneio;

constexpr const char* kPerguntaFecharFechamento = "Dados alterados. Deseja gravar o registro?";
constexpr const char* kFechar = "Deseja fechar o Romaneio? ";
constexpr const char* kReabrir = "Deseja reabrir o romaneio? ";

// Romaneio 3001 with order 30010: item 30005 marked missing ("Em Falta") and
// item 30010 of 10 units and 26 kg of a product of 2.5 kg per unit, both
// shipped without a reader.
class FechamentoRomaneio : public InvoicingTest {
 protected:
  FechamentoRomaneio() {
    Romaneio(3001, Estado::Pendente);
    db.exec("UPDATE VORTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 0");
    db.exec("UPDATE VORTA_VEN.PEDIDO SET EXPEDIDO = 1");
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
        "PESO_LIQUIDO) VALUES (1, 101, 'PICANHA', 2.5)");
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
        "PESO_LIQUIDO) VALUES (2, 102, 'ALCATRA', 3)");
    db.exec(
        "UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 1, MODO_EMBARQUE = 'B', "
        "QUANTIDADE = 10, QUANTIDADE_ORIGINAL = 10, QUANTIDADE_EXPEDIDO = 10, "
        "QUANTIDADE_PESO = 26, EXPEDIDO = 0");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "SEQUENCIAL_PRODUTO, MODO_EMBARQUE, QUANTIDADE, QUANTIDADE_ORIGINAL, CANCELADO, EXPEDIDO) "
        "VALUES (30005, 30010, 2, 'B', 4, 4, 1, 0)");
  }

  // Opens romaneio 3001 from the invoicing list (also listing the romaneios
  // ready to invoice when `aptos`) and runs `passos` on its detail screen.
  void NaTela(const std::function<void(Detalhe&)>& passos, bool aptos = false) {
    if (!F_Faturamento) {
      Abre();
      if (aptos) F_Faturamento->cbAptosFaturar->userClick();
    }
    TF_Faturamento& f = *F_Faturamento;
    Marca(f.grdRomaneioDBTableView1, 3001);
    bool aberto = false;
    ui.onModal<Detalhe>([&](Detalhe& d) {
      aberto = true;
      passos(d);
    });
    f.b_fechamento->userClick();
    EXPECT_TRUE(aberto);
    EXPECT_TRUE(takeErrors().empty());
  }

  void SaiSemGravar(Detalhe& d) {
    ui.expectDlg(mtConfirmation, kPerguntaFecharFechamento).reply(mrNo);
    d.B_Sair->userClick();
  }
  // Opening and looking changes nothing: leaving asks nothing.
  void Sai(Detalhe& d) { d.B_Sair->userClick(); }

  std::vector<std::string> Linhas(const std::string& sql) {
    std::vector<std::string> linhas;
    for (const auto& linha : db.exec(sql).Rows) {
      std::string texto;
      for (const Variant& v : linha) texto += v.AsString() + "|";
      linhas.push_back(texto);
    }
    return linhas;
  }
  std::vector<std::string> Romaneio3001() {
    return Linhas("SELECT * FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 3001");
  }
  std::vector<std::string> Itens() {
    return Linhas("SELECT * FROM VORTA_VEN.ITEM_PEDIDO ORDER BY SEQUENCIAL_ITEM_PEDIDO");
  }
  int Itens(const std::string& onde) { return db.count("VORTA_VEN.ITEM_PEDIDO", onde); }
};

TEST_F(FechamentoRomaneio, ClosingReleasesTheRomaneioAndReopeningUndoesIt) {
  const std::string usuario = UsuarioAtual();
  NaTela([&](Detalhe& d) {
    d.DBEdit_Lacre->typeAndLeave("L-9");
    ui.expectDlg(mtConfirmation, kFechar).reply(mrYes);
    d.btnEncerrar->userClick();
    EXPECT_EQ(d.btnEncerrar->Caption, "&Reabrir Romaneio");
    EXPECT_FALSE(d.grdItensDBTableView1QUANTIDADE_PESO->Options.Editing);
    EXPECT_TRUE(d.DBEdit2->ReadOnly);  // locked by the seal
    EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO",
                       "NUMERO_LACRE = 'L-9' AND DATA_LIBERACAO_FATURAMENTO IS NOT NULL AND "
                       "USUARIO_LIBERACAO_FATURAMENTO = '" +
                           usuario + "'"),
              1);
    EXPECT_EQ(Itens("SEQUENCIAL_ITEM_PEDIDO = 30005 AND ROTULO = 'CANCELADO' AND EXPEDIDO = 1 "
                    "AND QUANTIDADE = 0"),
              1);
    EXPECT_EQ(Itens("SEQUENCIAL_ITEM_PEDIDO = 30010 AND EXPEDIDO = 1"), 1);

    ui.expectDlg(mtConfirmation, kReabrir).reply(mrYes);
    d.btnEncerrar->userClick();
    EXPECT_EQ(d.btnEncerrar->Caption, "&Fechar Romaneio");
    EXPECT_TRUE(d.grdItensDBTableView1QUANTIDADE_PESO->Options.Editing);
    EXPECT_FALSE(d.DBEdit2->ReadOnly);
    EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO",
                       "NUMERO_LACRE IS NULL AND DATA_LIBERACAO_FATURAMENTO IS NULL AND "
                       "USUARIO_LIBERACAO_FATURAMENTO IS NULL"),
              1);
    // The missing item keeps its mark and gets its ordered quantity back.
    EXPECT_EQ(Itens("SEQUENCIAL_ITEM_PEDIDO = 30005 AND ROTULO IS NULL AND EXPEDIDO = 0 AND "
                    "QUANTIDADE = 4 AND CANCELADO = 1"),
              1);
    EXPECT_EQ(Itens("SEQUENCIAL_ITEM_PEDIDO = 30010 AND EXPEDIDO = 0"), 1);
    d.B_Sair->userClick();
  });
}

struct RecusaFechamento {
  const char* nome;
  const char* preparo;  // SQL run before the list opens, ';'-separated ("" for none)
  const char* lacre;    // typed in the seal field
  TMsgDlgType tipo;     // mtCustom: a message box
  const char* mensagem;
};

class RecusaFechamentoTest : public FechamentoRomaneio,
                             public ::testing::WithParamInterface<RecusaFechamento> {};

// A refused closing writes nothing, not even the items handled before the
// refusal, and leaves the screen open for corrections.
TEST_P(RecusaFechamentoTest, WritesNothingAndKeepsTheScreenEditable) {
  const RecusaFechamento& c = GetParam();
  std::string preparo = c.preparo;
  for (size_t fim; !preparo.empty(); preparo.erase(0, fim == std::string::npos ? fim : fim + 1)) {
    fim = preparo.find(';');
    db.exec(preparo.substr(0, fim));
  }
  const auto romaneio = Romaneio3001();
  const auto itens = Itens();
  NaTela([&](Detalhe& d) {
    d.DBEdit_Lacre->typeAndLeave(c.lacre);
    ui.expectDlg(mtConfirmation, kFechar).reply(mrYes);
    if (c.tipo == mtCustom)
      ui.expectBox(c.mensagem);
    else
      ui.expectDlg(c.tipo, c.mensagem);
    d.btnEncerrar->userClick();
    EXPECT_EQ(Romaneio3001(), romaneio);
    EXPECT_EQ(Itens(), itens);
    EXPECT_EQ(d.btnEncerrar->Caption, "&Fechar Romaneio");
    EXPECT_TRUE(d.grdItensDBTableView1QUANTIDADE_EXPEDIDO->Options.Editing);
    EXPECT_TRUE(d.MainTable->FieldByName("DATA_LIBERACAO_FATURAMENTO")->IsNull());
    EXPECT_EQ(d.Q_Item_Pedido->FieldByName("ROTULO")->AsString(), "");
    SaiSemGravar(d);
  });
  EXPECT_EQ(Romaneio3001(), romaneio);
}

const RecusaFechamento kRecusasFechamento[] = {
    {"NoSeal", "", "   ", mtError, "Atenção! É necessário informar o número do lacre!"},
    {"TripMonitoringWithoutCarrier",
     "UPDATE VORTA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'T';"
     "UPDATE VORTA_VEN.ROMANEIO SET POLYLINE_ROTEIRIZADOR = 'abc', SEQUENCIAL_TRANSPORTADORA = "
     "NULL",
     "L-9", mtWarning,
     "Atenção! É Necessário selecionar a Transportadora para a utilização do Monitoramento de "
     "Viagens Trafegus!"},
    {"TripMonitoringWithoutDriver",
     "UPDATE VORTA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'T';"
     "UPDATE VORTA_VEN.ROMANEIO SET POLYLINE_ROTEIRIZADOR = 'abc'",
     "L-9", mtWarning,
     "Atenção! É Necessário selecionar o Motorista para a utilização do Monitoramento de Viagens "
     "Trafegus!"},
    {"FreightNotClosed",
     "UPDATE VORTA_VEN.PARAMETROS SET FECHAMENTO_FRETE_FATURAMENTO = 1;"
     "UPDATE VORTA_VEN.ROMANEIO SET CODIGO_MODALIDADE_FRETE = 0",
     "L-9", mtWarning,
     "Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!"},
    {"NoWeight", "UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = 0", "L-9", mtError,
     "Atenção! Informe o Peso para o Produto 101 - PICANHA"},
    {"NoQuantity", "UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = NULL", "L-9", mtError,
     "Atenção! Informe a Quantidade para o Produto 101 - PICANHA"},
    // The missing item, with neither weight nor units, is still held to the
    // product's net weight.
    {"NoProductNetWeight",
     "UPDATE VORTA_VEN.PARAMETROS SET CONSISTE_EXPED_PESO_LIQUIDO = 1;"
     "UPDATE VORTA_VEN.PRODUTO SET PESO_LIQUIDO = 0 WHERE SEQUENCIAL_PRODUTO = 2",
     "L-9", mtError, "Atenção! Informe o Peso Líquido para o Produto 102 - ALCATRA"},
    // 27.6 kg make 11.04 units: more than one unit away from the 10 shipped.
    {"QuantityAndWeightDisagree",
     "UPDATE VORTA_VEN.PARAMETROS SET CONSISTE_EXPED_PESO_LIQUIDO = 1;"
     "UPDATE VORTA_VEN.PRODUTO SET PESO_LIQUIDO = 0.0001 WHERE SEQUENCIAL_PRODUTO = 2;"
     "UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = 27.6 WHERE SEQUENCIAL_ITEM_PEDIDO = "
     "30010",
     "L-9", mtError,
     "Atenção! Quantidade x Peso divergente. Pedido: 30010, Produto 101 - PICANHA. Quantidade "
     "Prevista 12 quantidade informada 10"},
    // The invoicing screen's checks refuse the release after the items were handled.
    {"RomaneioChecksRefuseTheRelease", "UPDATE VORTA_VEN.PEDIDO SET EXPEDIDO = 0", "L-9", mtCustom,
     "Não é permitido gravar o número do lacre no romaneio, pois existem pedidos que não foram "
     "encerrados na Expedição. Por favor, verifique!"},
};

INSTANTIATE_TEST_SUITE_P(Casos, RecusaFechamentoTest, ::testing::ValuesIn(kRecusasFechamento),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(FechamentoRomaneio, QuantityWithinOneUnitOfTheWeightCloses) {
  Parametro("CONSISTE_EXPED_PESO_LIQUIDO", "1");
  // The missing item: 0 units and 0 kg are within one unit of each other.
  NaTela([&](Detalhe& d) {
    d.DBEdit_Lacre->typeAndLeave("L-9");
    ui.expectDlg(mtConfirmation, kFechar).reply(mrYes);
    d.btnEncerrar->userClick();
    EXPECT_EQ(d.btnEncerrar->Caption, "&Reabrir Romaneio");
    d.B_Sair->userClick();
  });
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO", "DATA_LIBERACAO_FATURAMENTO IS NOT NULL"), 1);
}

TEST_F(FechamentoRomaneio, ReopeningIsRefusedOnceAnOrderIsInvoiced) {
  db.exec(
      "UPDATE VORTA_VEN.ROMANEIO SET NUMERO_LACRE = 'L-9', DATA_LIBERACAO_FATURAMENTO = 45366, "
      "USUARIO_LIBERACAO_FATURAMENTO = 'ANA'");
  db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1");
  db.exec(
      "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO, EXPEDIDO, DATA_FATURAMENTO) "
      "VALUES (30020, 30020, 1, 10, 'F', 3001, 1, 45366)");
  const auto romaneio = Romaneio3001();
  const auto itens = Itens();
  NaTela(
      [&](Detalhe& d) {
        ASSERT_EQ(d.btnEncerrar->Caption, "&Reabrir Romaneio");
        // "No" changes nothing and keeps the lock.
        ui.expectDlg(mtConfirmation, kReabrir).reply(mrNo);
        d.btnEncerrar->userClick();
        EXPECT_EQ(d.btnEncerrar->Caption, "&Reabrir Romaneio");
        EXPECT_FALSE(d.grdItensDBTableView1CANCELADO->Options.Editing);
        ui.expectDlg(mtConfirmation, kReabrir).reply(mrYes);
        ui.expectDlg(mtError,
                     "Atenção romaneio já faturado! Não é permitido desfazer o encerramento!");
        d.btnEncerrar->userClick();
        EXPECT_EQ(d.btnEncerrar->Caption, "&Reabrir Romaneio");
        EXPECT_EQ(d.MainTable->FieldByName("NUMERO_LACRE")->AsString(), "L-9");
        Sai(d);  // the refused reopening left the romaneio as it was
      },
      true);
  EXPECT_EQ(Romaneio3001(), romaneio);
  EXPECT_EQ(Itens(), itens);
}

struct CasoGravacao {
  const char* nome;
  const char* preparo;
  const char* mensagem;  // "" when the save goes through
  bool caixa;
};

class GravacaoRomaneio : public FechamentoRomaneio,
                         public ::testing::WithParamInterface<CasoGravacao> {};

TEST_P(GravacaoRomaneio, ChecksTheCarrierDataOfTheFreightModality) {
  const CasoGravacao& c = GetParam();
  Parametro("VALIDAR_TIPO_FRETE_ROMANEIO", "1");
  std::string preparo = c.preparo;
  for (size_t fim; !preparo.empty(); preparo.erase(0, fim == std::string::npos ? fim : fim + 1)) {
    fim = preparo.find(';');
    db.exec(preparo.substr(0, fim));
  }
  const auto antes = Romaneio3001();
  NaTela([&](Detalhe& d) {
    d.DBEdit_Certificado->typeAndLeave("C-77");
    const bool recusa = *c.mensagem != '\0';
    if (recusa) {
      if (c.caixa)
        ui.expectBox(c.mensagem);
      else
        ui.expectDlg(mtWarning, c.mensagem);
    }
    d.B_Grava->userClick();
    if (recusa) SaiSemGravar(d);
  });
  if (*c.mensagem != '\0')
    EXPECT_EQ(Romaneio3001(), antes);
  else
    EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO", "NUMERO_CERTIFICADO = 'C-77'"), 1);
}

const CasoGravacao kGravacoes[] = {
    {"ClientPaysFreightWithoutDriver", "UPDATE VORTA_VEN.ROMANEIO SET CODIGO_MODALIDADE_FRETE = 3",
     "Atenção!\rO Frete deste Romaneio está configurado como \"Emitente \"\rNeste caso, os "
     "campos, Motorista, Veículo e Transportadora são Obrigatórios. Verifique!",
     true},
    {"CarrierFreightIsNotChecked", "", "", false},
    {"TripMonitoringWithoutDriver",
     "UPDATE VORTA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'T';"
     "UPDATE VORTA_VEN.ROMANEIO SET POLYLINE_ROTEIRIZADOR = 'abc'",
     "Atenção! É Necessário selecionar o Motorista para a utilização do Monitoramento de Viagens "
     "Trafegus!",
     false},
};

INSTANTIATE_TEST_SUITE_P(Casos, GravacaoRomaneio, ::testing::ValuesIn(kGravacoes),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(FechamentoRomaneio, CertificateNumbersAreKeptWithTheRomaneio) {
  Parametro("UTILIZA_CONTROLE_CSN", "1");
  auto csn = [](Detalhe& d) {
    return d.Q_Certificado->FieldByName("CERTIFICADO_SANITARIO_NACIONAL");
  };
  NaTela([&](Detalhe& d) {
    EXPECT_TRUE(d.tbsCertificado->TabVisible);
    d.PageControl1->SetActivePage(d.tbsCertificado);
    // Typing a number and leaving the grid stores it, opening no new row;
    // the same number twice is stored twice.
    for (int i = 0; i < 2; ++i) {
      d.btn_Adiciona->userClick();
      csn(d)->SetAsString("CSN-1");
      d.DBEdit2->SetFocus();
      EXPECT_EQ(d.Q_Certificado->State(), dsBrowse);
    }
    d.btn_Adiciona->userClick();
    EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO_CERTIFICADO",
                       "SEQUENCIAL_ROMANEIO = 3001 AND CERTIFICADO_SANITARIO_NACIONAL = 'CSN-1'"),
              2);
    // Enter in the one-column grid keeps a new row open, once stored or not.
    csn(d)->SetAsString("CSN-2");
    d.pressKey(VK_RETURN);
    d.pressKey(VK_RETURN);
    EXPECT_EQ(d.Q_Certificado->State(), dsInsert);
    EXPECT_EQ(
        db.count("VORTA_VEN.ROMANEIO_CERTIFICADO", "CERTIFICADO_SANITARIO_NACIONAL = 'CSN-2'"), 1);
    // The empty row left open is dropped by the save.
    d.B_Grava->userClick();
  });
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO_CERTIFICADO", "1 = 1"), 3);

  NaTela([&](Detalhe& d) {
    EXPECT_EQ(d.Q_Certificado->RecordCount(), 3);
    d.PageControl1->SetActivePage(d.tbsCertificado);
    for (int i = 0; i < 3; ++i) d.btn_excluir->userClick();
    EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO_CERTIFICADO", "1 = 1"), 0);
    ui.expectBox("Não existe nenhum registro para ser excluído!");
    d.btn_excluir->userClick();
    // Certificates are written as they go: the romaneio itself is unchanged.
    d.B_Sair->userClick();
  });
}

// The tick that chose the romaneio in the list is no change of it: leaving
// its detail without typing asks nothing and writes nothing, and a later
// real save writes only the romaneio saved.
TEST_F(FechamentoRomaneio, LeavingWithoutTypingAsksNothing) {
  Romaneio(3002, Estado::Pendente);
  const std::vector<std::string> antes =
      Linhas("SELECT * FROM VORTA_VEN.ROMANEIO ORDER BY SEQUENCIAL_ROMANEIO");
  TF_Faturamento& f = Abre();
  Marca(f.grdRomaneioDBTableView1, 3002);
  Marca(f.grdRomaneioDBTableView1, 3002);  // ticked and unticked again
  NaTela([&](Detalhe& d) { d.B_Sair->userClick(); });
  EXPECT_EQ(Linhas("SELECT * FROM VORTA_VEN.ROMANEIO ORDER BY SEQUENCIAL_ROMANEIO"), antes);
  ui.verifyAllConsumed();
}

}  // namespace
}  // namespace vorta
