// The negotiation header of a cattle purchase order: the buyer, the type of
// slaughter and its responsible, the slaughter destination with the
// rancher's signature card, the future-market negotiation and the
// modification of an approved order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal5.h"
#include "livestock/purchasing/U_LoginOrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/db/Query.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"
#include "platform/ui/Controls.h"

namespace vorta {
namespace {

class NegociacaoOrdemCompra : public PurchasingTest {
 protected:
  NegociacaoOrdemCompra() {
    Shell::SetRunner(&shell);
    for (const char* sql : {
             // Two buyers: one of an active entity, one of an inactive one.
             "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES "
             "(6, 'PEDRO COMPRADOR', 170)",
             "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES "
             "(7, 'JOAO DESLIGADO', 182)",
             "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES "
             "(182, 82, 'JOAO DESLIGADO', 0)",
             // Destinations: one asking for the signature card, one inactive.
             "INSERT INTO VORTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, DESCRICAO, SIGLA, ATIVO, "
             "TIPO_DESTINO, RASTREADO, EXIGE_CONFERENCIA_ASSINATURA) VALUES (1, 'Cota Hilton', "
             "'HIL', 1, 'P', 1, 1)",
             "INSERT INTO VORTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, DESCRICAO, SIGLA, ATIVO, "
             "TIPO_DESTINO, RASTREADO, EXIGE_CONFERENCIA_ASSINATURA) VALUES (2, 'Lista Trace', "
             "'LTR', 0, 'P', 1, 1)",
         })
      db.exec(sql);
    InsereOrdem({101, kHoje, "PE"});
  }
  ~NegociacaoOrdemCompra() override { Shell::SetRunner(nullptr); }

  void NaOrdem101(const std::function<void(TF_OrdemCompraDetalhe&)>& acao) {
    if (!lista) AbreLista();
    NaOrdem(101, acao);
  }
  static Variant Valor(TF_OrdemCompraDetalhe& d, const char* campo) {
    return d.MainTable->FieldByName(campo)->Value();
  }
  void InsereCartao(int id, double inclusao, const char* vigencia, const char* nome) {
    db.exec(std::string("INSERT INTO VORTA_PEC.PECUARISTA_ASSINATURA (ID_PECUARISTA_ASSINATURA, "
                        "ID_PECUARISTA, DATA_INCLUSAO, DATA_VIGENCIA, CARTAO_ASSINATURA_NOME, "
                        "CARTAO_ASSINATURA_ARQUIVO) VALUES (:I, 1, :D, ") +
                vigencia + ", :N, X'25504446')",
            {{"I", Variant(id)}, {"D", Variant(TDateTime(inclusao))}, {"N", Variant(nome)}});
  }
  ShellRecorder shell;
};

// The buyer's code: 0 clears the name without a lookup, an unknown code is
// emptied, a known one names the employee, one of an inactive entity is
// refused with the focus kept.
TEST_F(NegociacaoOrdemCompra, TheBuyersCodeIsCheckedAgainstTheEmployees) {
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    d.DBEdit7->typeAndLeave("6");
    EXPECT_EQ(Valor(d, "Comprador Ordem Compra").AsString(), "PEDRO COMPRADOR");
    d.DBEdit7->typeAndLeave("0");
    EXPECT_TRUE(Valor(d, "Comprador Ordem Compra").IsNull());
    d.DBEdit7->typeAndLeave("99");
    EXPECT_TRUE(ui.wasShown("O Código selecionado não é um Funcionário Comprador válido! "));
    EXPECT_TRUE(Valor(d, "Código Funcionário").IsNull());
    ui.expectDlg(mtError,
                 "Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro "
                 "de Entidades! ");
    d.DBEdit7->typeAndLeave("7");
    EXPECT_EQ(d.ActiveControl(), d.DBEdit7);
    // The search lists employees still at work and runs the exit on a choice.
    ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& s) {
      s.Word_Search->typeText("PEDRO");
      s.B_Pesquisa->userClick();
      ASSERT_EQ(s.Query->RecordCount(), 1);
      s.DBGrid1DblClick(s.DBGrid1);
    });
    d.SpeedButton14->userClick();
    EXPECT_EQ(Valor(d, "Código Funcionário").AsFloat(), 6);
    EXPECT_EQ(Valor(d, "Comprador Ordem Compra").AsString(), "PEDRO COMPRADOR");
    d.B_Grava->userClick();
  });
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "CODIGO_FUNCIONARIO = 6"), 1);
}

// A slaughter for others shows its responsible; without the rancher's
// warehouse of goods of others it warns, the type already taken.
TEST_F(NegociacaoOrdemCompra, SlaughterForOthersAndItsResponsible) {
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    ui.expectDlg(mtWarning,
                 "É Necessário Cadastrar um Almoxarifado do Tipo \"Estoque de Terceiro\" para o "
                 "Pecuarista 80 - ANTONIO DA BOA VISTA");
    d.cxDBRadioGroup1->userSelect("Terceiros");
    EXPECT_EQ(Valor(d, "TIPO_ABATE").AsString(), "T");
    EXPECT_TRUE(d.PNL_ResponsavelAbate->Visible());

    ui.expectDlg(mtWarning, "Responsável não encontrado, ou não cadastrado");
    d.DBEDT_ResponsavelAbate->typeAndLeave("99");
    EXPECT_TRUE(Valor(d, "CODIGO_RESPONSAVEL_ABATE").IsNull());
    EXPECT_EQ(d.ActiveControl(), d.DBEDT_ResponsavelAbate);
    ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& s) {
      ASSERT_TRUE(s.Query->Locate("Entidade", Variant(81)));
      s.DBGrid1DblClick(s.DBGrid1);
    });
    d.BTN_ResponsavelAbate->userClick();
    EXPECT_EQ(Valor(d, "ID_ENTIDADE_RESPONSAVEL_ABATE").AsFloat(), 181);
    EXPECT_EQ(Valor(d, "RESPONSAVEL_ABATE").AsString(), "AGROPECUARIA SERRA LTDA");
    d.DBEDT_ResponsavelAbate->typeAndLeave("");
    EXPECT_TRUE(Valor(d, "ID_ENTIDADE_RESPONSAVEL_ABATE").IsNull());
    EXPECT_TRUE(Valor(d, "RESPONSAVEL_ABATE").IsNull());

    d.cxDBRadioGroup1->userSelect("Próprio");
    EXPECT_EQ(Valor(d, "TIPO_ABATE").AsString(), "P");
    EXPECT_FALSE(d.PNL_ResponsavelAbate->Visible());
    SaiSemGravar(d);
  });
}

// The destination is taken by its sigla among the active ones and brings
// its tracing and signature-card requirement; an inactive one is refused
// like a missing one and drops the requirement.
TEST_F(NegociacaoOrdemCompra, TheDestinationBringsItsTracingAndSignatureRequirement) {
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    d.DBEdt_Procedencia->typeAndLeave("HIL");
    EXPECT_EQ(Valor(d, "ID_DESTINO_ABATE").AsFloat(), 1);
    EXPECT_EQ(Valor(d, "DESCRICAO_DESTINO_ABATE").AsString(), "Cota Hilton");
    EXPECT_EQ(Valor(d, "RASTREADO").AsFloat(), 1);
    EXPECT_EQ(Valor(d, "EXIGE_CONFERENCIA_ASSINATURA").AsFloat(), 1);
    EXPECT_TRUE(d.pnlCartaoAssinatura->Visible());

    ui.expectDlg(mtWarning, "Sigla não cadastrada ou inativa!!");
    d.DBEdt_Procedencia->typeAndLeave("LTR");
    EXPECT_TRUE(Valor(d, "DESCRICAO_DESTINO_ABATE").IsNull());
    EXPECT_EQ(Valor(d, "EXIGE_CONFERENCIA_ASSINATURA").AsFloat(), 0);
    EXPECT_FALSE(d.pnlCartaoAssinatura->Visible());
    EXPECT_EQ(d.DBEdt_Procedencia->Text(), "");

    // The search offers the active destinations only.
    std::vector<std::string> siglas;
    ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& s) {
      for (s.Query->First(); !s.Query->Eof(); s.Query->Next())
        siglas.push_back(s.Query->FieldByName("Sigla")->AsString());
      ASSERT_TRUE(s.Query->Locate("Sigla", Variant("HIL")));
      s.DBGrid1DblClick(s.DBGrid1);
    });
    d.b_destino_abate->userClick();
    EXPECT_EQ(siglas, std::vector<std::string>{"HIL"});
    EXPECT_EQ(Valor(d, "ID_DESTINO_ABATE").AsFloat(), 1);
    d.B_Grava->userClick();
  });
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "ID_DESTINO_ABATE = 1 AND RASTREADO = 1"), 1);
}

// The rancher's newest card decides the panel: none, one with any validity
// date (expired, whatever the date) or one attached, which may be viewed.
struct Cartao {
  const char* nome;
  bool comCartao;
  const char* vigencia;
  TColor cor;
  const char* texto;
  bool visualiza;
};

const Cartao kCartoes[] = {
    {"none", false, "NULL", clRed, "Cartão de Assinatura não Anexado no Cadastro de Pecuarista",
     false},
    {"expired", true, "46000", clRed, "Cartão de Assinatura Expirado em 09/12/2025", false},
    {"attached", true, "NULL", 47360, "Cartão de Assinatura Anexado", true},
};

class CartaoAssinatura : public NegociacaoOrdemCompra,
                         public ::testing::WithParamInterface<Cartao> {};

TEST_P(CartaoAssinatura, TheNewestCardOfTheRancherShows) {
  const Cartao& c = GetParam();
  db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET ID_DESTINO_ABATE = 1");
  // An older card is overruled by the newest.
  InsereCartao(1, kHoje - 300, "45000", "antigo.pdf");
  if (c.comCartao) InsereCartao(2, kHoje, c.vigencia, "cartao.pdf");
  if (!c.comCartao) db.exec("DELETE FROM VORTA_PEC.PECUARISTA_ASSINATURA");
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    EXPECT_TRUE(d.pnlCartaoAssinatura->Visible());
    EXPECT_EQ(d.pnlCartaoAssinatura->Color, c.cor);
    EXPECT_EQ(d.lblCartaoAssinatura->Caption, c.texto);
    EXPECT_EQ(d.bVisualizarCartaoAssinatura->Visible(), c.visualiza);
    if (c.visualiza) {
      d.bVisualizarCartaoAssinatura->userClick();
      const std::string arquivo = Folders::TempFolder() + "CORVELLA/cartao.pdf";
      ASSERT_EQ(shell.Calls.size(), 1u);
      EXPECT_EQ(shell.Calls[0].back(), arquivo);
      EXPECT_EQ(ReadFileBytes(arquivo), (std::vector<unsigned char>{0x25, 0x50, 0x44, 0x46}));
    }
    SaiSemGravar(d);
  });
}

INSTANTIATE_TEST_SUITE_P(Negociacao, CartaoAssinatura, ::testing::ValuesIn(kCartoes),
                         [](const ::testing::TestParamInfo<Cartao>& i) { return i.param.nome; });

// A card's stored name never takes its file out of the cards' folder.
TEST_F(NegociacaoOrdemCompra, ACardNamedOutOfItsFolderIsNotWritten) {
  db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET ID_DESTINO_ABATE = 1");
  InsereCartao(1, kHoje, "NULL", "../../cartao.pdf");
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    d.bVisualizarCartaoAssinatura->userClick();
    std::vector<ShownError> erros = takeErrors();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].Raw.find("Erro ao Carregar o Cartão de Assinatura!"), std::string::npos);
    EXPECT_TRUE(shell.Calls.empty());
    SaiSemGravar(d);
  });
}

// Ticking the future-market negotiation starts it pending; unticking drops
// its situation, answer and justification.
TEST_F(NegociacaoOrdemCompra, AFutureMarketNegotiationStartsPending) {
  db.exec("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET ACEITE_NEGOCIACAO_FUTURA = 1");
  InsereOrdem({102,
               kHoje,
               "PE",
               kBovinos,
               {{"NEGOCIACAO_MERCADO_FUTURO", "1"},
                {"SITUACAO_NEGOCIACAO_M_FUTURO", "'R'"},
                {"JUSTIFICA_RECUSA_NEGOCIACAO", "'Prazo curto'"}}});
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    EXPECT_TRUE(d.gbNegociacaoMercadoFuturo->Visible());
    EXPECT_FALSE(d.txtDescricaoSituacaoMercadoFuturo->Visible());
    d.ckbNegociacaoMercadoFuturo->userClick();
    EXPECT_EQ(Valor(d, "SITUACAO_NEGOCIACAO_M_FUTURO").AsString(), "P");
    EXPECT_EQ(Valor(d, "DESCR_SIT_NEGOCIACAO_M_FUTURO").AsString(), "Pendente");
    EXPECT_TRUE(d.txtDescricaoSituacaoMercadoFuturo->Visible());
    EXPECT_TRUE(d.edtJustificativaMercadoFuturo->ReadOnly);
    EXPECT_EQ(d.txtDescricaoSituacaoMercadoFuturo->Color, 9696511);
    d.ckbNegociacaoMercadoFuturo->userClick();
    EXPECT_TRUE(Valor(d, "SITUACAO_NEGOCIACAO_M_FUTURO").IsNull());
    EXPECT_TRUE(Valor(d, "DESCR_SIT_NEGOCIACAO_M_FUTURO").IsNull());
    EXPECT_FALSE(d.txtDescricaoSituacaoMercadoFuturo->Visible());
    SaiSemGravar(d);
  });
  // A refused negotiation opens with its colour and justification.
  NaOrdem(102, [&](TF_OrdemCompraDetalhe& d) {
    EXPECT_EQ(d.txtDescricaoSituacaoMercadoFuturo->Color, 7762365);
    EXPECT_EQ(d.edtJustificativaMercadoFuturo->Text(), "Prazo curto");
    SaiSemGravar(d);
  });
}

// An order with a receipt is not modified; one with a settlement neither;
// otherwise the supervisor must confirm, and giving up modifies nothing.
TEST_F(NegociacaoOrdemCompra, AnApprovedOrderIsModifiedOnlyWithoutReceiptOrSettlement) {
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET APROVACAO_ORDEM_COMPRA = 1");
  db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET SITUACAO = 'AP'");
  db.exec(
      "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO) "
      "VALUES (1, 101)");
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    ASSERT_TRUE(d.btnModificar->Enabled());
    ui.expectBox(
          "Operação não permitida. A ordem de compra já possui recebimento, exclua o "
          "recebimento para modificar!")
        .withCaption(d.Caption);
    d.btnModificar->userClick();
    db.exec("DELETE FROM VORTA_PEC.RECEBIMENTO_GADO");
    db.exec(
        "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CANCELADO) VALUES (1, "
        "101, 0)");
    ui.expectDlg(mtWarning,
                 "Operação não permitida! Já existe(m) acerto(s) relacionado(s) a esta Ordem de "
                 "Compra!");
    d.btnModificar->userClick();
    db.exec("DELETE FROM VORTA_PEC.ACERTO");
    ui.onModal<TF_LoginOrdemCompra>([](TF_LoginOrdemCompra& f) { f.B_Cancela->userClick(); });
    d.btnModificar->userClick();
    EXPECT_EQ(Valor(d, "Situação").AsString(), "AP");
    EXPECT_TRUE(Valor(d, "ID_MODIFICA_OC").IsNull());
    SaiSemGravar(d);
  });
}

// With approvals in use the close locks and unlocks the parties.
TEST_F(NegociacaoOrdemCompra, ApprovalsLockTheParties) {
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    d.HabilitaDadosCadastrais(false);
    EXPECT_TRUE(d.DBEdit2->Enabled());  // approvals off: nothing changes
    d.Q_Parametros->Close();
    db.exec("UPDATE VORTA_PEC.PARAMETROS SET APROVACAO_ORDEM_COMPRA = 1");
    d.Q_Parametros->Open();
    d.HabilitaDadosCadastrais(false);
    for (TControl* c :
         std::vector<TControl*>{d.DBEdit1, d.DBEdit2, d.DBEdit3, d.SpeedButton12, d.SpeedButton9,
                                d.SpeedButton10, d.DBEDT_ResponsavelAbate, d.BTN_ResponsavelAbate})
      EXPECT_FALSE(c->Enabled()) << c->Name();
    d.HabilitaDadosCadastrais(true);
    EXPECT_TRUE(d.DBEdit3->Enabled());
    SaiSemGravar(d);
  });
}

// A new order from the detail saves the one on screen and opens the new
// one on its negotiation with the parties ready for typing.
TEST_F(NegociacaoOrdemCompra, ANewOrderFromTheDetailOpensItsPartiesForTyping) {
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    d.DBEditQuantidadeCaminhao->typeAndLeave("3");
    d.PageControl2->userSelect(d.TabSheet9);
    db.exec("UPDATE VORTA_RH.FUNCIONARIO SET PERMISSAO_ORDEM_COMPRA_GADO = 0");
    d.B_Novo->userClick();
    EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "QUANTIDADE_CAMINHAO = 3"), 1);
    EXPECT_EQ(d.MainTable->State(), dsInsert);
    EXPECT_EQ(d.PageControl2->ActivePage(), d.TabSheet2);
    EXPECT_FALSE(d.TabSheet12->TabVisible);
    EXPECT_EQ(d.ActiveControl(), d.DBEdit1);
    for (TControl* c : std::vector<TControl*>{d.DBEdit7, d.DBEdit1, d.DBEdit2, d.DBEdit3,
                                              d.DBEDT_ResponsavelAbate})
      EXPECT_TRUE(c->Enabled()) << c->Name();
    EXPECT_FALSE(d.DBGrid14->ReadOnly);
    d.MainTable->Cancel();
    SaiSemGravar(d);
  });
}

}  // namespace
}  // namespace vorta
