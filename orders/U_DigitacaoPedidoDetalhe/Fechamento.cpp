// Closing and reopening an order, its automatic close once it is on a
// shipment, and enabling an order whose client's registry situation could
// not be consulted. Each change of state is written all or nothing.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSessao.h"
#include "frame/U_Login_Confirmacao.h"
#include "integrations/checkout/Cielo.API.Checkout.h"
#include "integrations/checkout/U_HistoricoTransacaoPagamento.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "orders/U_MotivoSintegra.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace pedido_detalhe;

namespace {

// Validates the stored order, closes it and generates its network orders,
// in one block that commits on its own.
constexpr const char* kSqlFechaPedido = R"sql(
DECLARE
  V_ERRO VARCHAR2(4000);
BEGIN
  V_ERRO := VORTA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO(:SEQUENCIAL_PEDIDO);
  IF V_ERRO IS NOT NULL THEN
    RAISE_APPLICATION_ERROR(-20001, V_ERRO);
  END IF;
  UPDATE VORTA_VEN.PEDIDO SET FECHADO = 1, REVALIDAR_PEDIDO = 0
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  VORTA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE(:SEQUENCIAL_PEDIDO);
  COMMIT;
END;
)sql";

constexpr const char* kSqlReabreDistribuido = R"sql(
BEGIN
  UPDATE VORTA_VEN.PEDIDO
     SET SITUACAO = 'A', DATA_CANCELAMENTO = NULL, SEQUENCIAL_MOTIVO_CANCELAMENTO = NULL,
         FECHADO = 0
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  VORTA_VEN.PKG_PEDIDO.DESFAZ_PEDIDO_DISTRIB_REDE(:SEQUENCIAL_PEDIDO);
  COMMIT;
END;
)sql";

// A reopened order is open and must be validated again: both in one write,
// so no reader ever sees it open without the mark.
constexpr const char* kSqlReabrePedido = R"sql(
BEGIN
  UPDATE VORTA_VEN.PEDIDO SET FECHADO = 0, REVALIDAR_PEDIDO = 1
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  COMMIT;
END;
)sql";

// A closed re-invoicing order with goods shipped by hand puts the latest
// bulletin it re-invoices back among those waiting for re-invoicing.
constexpr const char* kSqlBoletimPendente = R"sql(
UPDATE /*PRG#270*/ VORTA_VEN.BOLETIM_OCORRENCIA_DEV SET PENDENTE_REFATURAMENTO = 1
 WHERE ID_BOLETIM_OCORRENCIA_DEV =
       (SELECT MAX(B.ID_BOLETIM_OCORRENCIA_DEV) FROM VORTA_VEN.BOLETIM_PEDIDO_REFATURADO B
         WHERE B.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
           AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO I
                        WHERE I.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
                          AND I.MODO_EMBARQUE = 'B'))
)sql";

constexpr const char* kSqlPermiteReabrir = R"sql(
SELECT NVL(MAX(PERMITE_REABRIR_PEDIDO), 0) FROM VORTA_RH.FUNCIONARIO WHERE USERNAME = USER
)sql";

constexpr const char* kSqlTipoEspecie = R"sql(
SELECT TIPO, TIPO_INTEGRACAO_API FROM VORTA_FIN.ESPECIE_COBRANCA
 WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
)sql";

constexpr const char* kSqlTransferencia = R"sql(
SELECT 1 FROM VORTA_PCP.ORDEM_TRANSFERENCIA WHERE TRANSF_SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

constexpr const char* kSqlRomaneioLacrado = R"sql(
SELECT 1 FROM VORTA_VEN.ROMANEIO
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND PLACA_VEICULO IS NOT NULL AND NUMERO_LACRE IS NOT NULL
)sql";

constexpr const char* kSqlPedidoGravado = R"sql(
SELECT NVL(FECHADO, 0) FECHADO, SEQUENCIAL_ROMANEIO FROM VORTA_VEN.PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// The right to enable an order without the registry consultation, of the
// user who confirmed it with his own password.
constexpr const char* kSqlLiberaSemSintegra = R"sql(
SELECT NVL(MAX(LIBERA_PEDIDO_SEM_SINTEGRA), 0) FROM VORTA_RH.FUNCIONARIO
 WHERE UPPER(USERNAME) = UPPER(TRIM(:USUARIO))
)sql";

constexpr const char* kSqlOcorrenciaCliente = R"sql(
INSERT INTO VORTA_FIN.OCORRENCIA_CLIENTE
  (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, DATA_CRIACAO, TIPO_CONSULTA, TIPO_OCORRENCIA,
   HISTORICO, USUARIO)
VALUES
  (VORTA_FIN.SQ_OCORRENCIA_CLIENTE.NEXTVAL, :CODIGO_CLIENTE, SYSDATE, SYSDATE, 'O', 0,
   :HISTORICO, :USUARIO)
)sql";

Variant PedidoFechamento(TQuery* p) { return p->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant(); }

}  // namespace

void TF_DigitacaoPedidoDetalhe::B_FecharPedidoClick(TObject*) {
  TQuery* p = MainTable;
  if (B_FecharPedido->Caption != "&Fechar") {
    ReabrePedido();
  } else {
    if (Q_ItemDistribuicaoRede && EmEdicao(Q_ItemDistribuicaoRede)) Q_ItemDistribuicaoRede->Post();
    FechandoPedido = true;
    ValidaPedidoMinimo();
    GeraSuperLinkCartao();
    FechaPedido();
    if (Num(p, "FECHADO") == 1) {
      if (Num(p, "DISTRIBUICAO_REDE") == 1) {
        atualizaSituacao();
        std::string situacao = Txt(p, "SITUACAO_PED");
        if (situacao == "Pendente")
          MessageDlg(
              "Atenção! Para gerar a Distribuição o pedido precisa primeiro ser Aprovado, sendo que no momento da aprovação a distribuição será gerada automativamente!",
              mtWarning, {mbOK}, 0);
        else if (situacao == "Cancelado")
          MessageDlg(
              "Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado.",
              mtInformation, {mbOK}, 0);
      }
      if (gbAdicionaItensBO->Visible())
        Executa(kSqlBoletimPendente, {{"SEQUENCIAL_PEDIDO", PedidoFechamento(p)}});
      // The order went through the close: a refusal met before (a save
      // without the client's purchase order, say) no longer holds it open.
      permiteFechar = true;
      Close();
    }
    FechandoPedido = false;
  }
  AtualizaQuantidadePrevista();
  Q_Item_PedidoAfterScroll(*Q_Item_Pedido);
  btnLiberarPrecoVenda->SetEnabled(B_FecharPedido->Caption == "&Fechar" &&
                                   p->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull());
  atualizaSituacao();
  if (FEdicaoDoRomaneio) B_Novo->SetEnabled(false);
}

void TF_DigitacaoPedidoDetalhe::FechaPedido() {
  TQuery* p = MainTable;
  if (EmEdicao(p)) {
    if (!CheckBox1->Checked()) p->FieldByName("DATA_ENTREGA")->Clear();
    GravaEVoltaEdicao();
    if (tabRemessa->TabVisible && Num(p, "CODIGO_CLIENTE_REMESSA") == 0)
      Recusa(
          "Atenção! É necessário informar o Cliente na aba Remessa por Conta e Ordem. Por favor verifique.");
    if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) ReabreItens();
    if (Q_Item_Pedido->IsEmpty()) Recusa("Atenção! É Necessário informar os itens do pedido.");
    TF_DigitacaoPedido* lista = Lista();
    if (lista->vExibirQtdeNegociadaMixProduto) {
      edtQuantidadePrevistaExit(edtQuantidadePrevista);
      if (Num(p, "QUANTIDADE_PREVISTA") > Num(Q_Item_Pedido, "TOTAL_QUANTIDADE_ITEM"))
        Recusa(
            "Atenção! O Total de itens do Pedido não atingiu a quantidade Prevista! Ajuste a Quantidade Prevista para realizar o Fechamento do Pedido!",
            mtError);
    }
    Executa(kSqlFechaPedido, {{"SEQUENCIAL_PEDIDO", PedidoFechamento(p)}});
    // The record is closed before it is saved again for the forecast: the
    // save writes the whole record, and an open one would reopen the order.
    p->FieldByName("FECHADO")->SetAsFloat(1);
    if (lista->vExibirQtdeNegociadaMixProduto) {
      p->FieldByName("QUANTIDADE_PREVISTA")
          ->SetAsFloat(Arredonda(0, Num(Q_Item_Pedido, "TOTAL_QUANTIDADE_ITEM")));
      GravaEVoltaEdicao();
    }
    btnCalcular->SetEnabled(false);
    B_FecharPedido->Caption = "&Reabrir";
  }
  exibeMensagem = false;
}

void TF_DigitacaoPedidoDetalhe::ReabrePedido() {
  TQuery* p = MainTable;
  if (EmEdicao(p)) {
    if (ValorOuZero(Valor(kSqlPermiteReabrir)) != 1)
      Recusa("Atenção! Usuário sem permissão para Reabrir pedido. Verifique!");
    Owned<TQuery> especie =
        AbreQuery(kSqlTipoEspecie,
                  {{"ID_ESPECIE_COBRANCA", p->FieldByName("ID_ESPECIE_COBRANCA")->AsVariant()}});
    if (!especie->IsEmpty() && Txt(especie.get(), "TIPO") == "CT" &&
        !Trim(Txt(p, "CARTAO_SITUACAO")).empty())
      Recusa(
          "Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento por meio de Cartão de Crédito, porque já foi enviado Requisição de Pré-Autorização para a Operadora do Cartão!",
          mtError);
    if (!Valor(kSqlTransferencia, {{"SEQUENCIAL_PEDIDO", PedidoFechamento(p)}}).IsNull())
      Recusa("Operação não permitida! O Pedido " + Txt(p, "NUMERO_PEDIDO") +
                 " é proveniente de uma transferência e não pode ser alterado nesta tela.",
             mtError);
    if (Lista()->origem != "BO" &&
        !Valor(kSqlRomaneioLacrado,
               {{"SEQUENCIAL_ROMANEIO", p->FieldByName("SEQUENCIAL_ROMANEIO")->AsVariant()}})
             .IsNull())
      Recusa("Operação não permitida! O Pedido " + Txt(p, "NUMERO_PEDIDO") +
                 " já teve seu romaneio encerrado ao receber o lacre.",
             mtError);
    if (PossuiPedidosDistribuicao()) {
      Executa(kSqlReabreDistribuido, {{"SEQUENCIAL_PEDIDO", PedidoFechamento(p)}});
    } else {
      Executa(kSqlReabrePedido, {{"SEQUENCIAL_PEDIDO", PedidoFechamento(p)}});
      if (p->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull()) {
        HabilitaControles(this, true);
        cxGridItens->SetEnabled(true);
        HabilitaControles(Panel2, true);
      } else {
        HabilitaControles(pnlDataEntrega, true);
      }
    }
    p->FieldByName("FECHADO")->SetAsFloat(0);
    btnCalcular->SetEnabled(false);
  }
  B_FecharPedido->Caption = "&Fechar";
  exibeMensagem = true;
}

void TF_DigitacaoPedidoDetalhe::ValidaFecharAutomatico() {
  if (gbAdicionaItensBO->Visible()) return;
  Owned<TQuery> gravado =
      AbreQuery(kSqlPedidoGravado, {{"SEQUENCIAL_PEDIDO", PedidoFechamento(MainTable)}});
  if (gravado->IsEmpty()) return;
  if (B_FecharPedido->Caption == "&Fechar" && Num(gravado.get(), "SEQUENCIAL_ROMANEIO") > 0) {
    if (!EmEdicao(MainTable)) MainTable->Edit();
    B_FecharPedido->Click();
  }
}

// The card link is asked of the checkout only for a card charge kind wired
// to it; the order is saved first, so the checkout reads what is stored,
// and no save transaction is held while the service answers.
void TF_DigitacaoPedidoDetalhe::GeraSuperLinkCartao() {
  if (EmEdicao(MainTable)) GravaEVoltaEdicao();
  Owned<TQuery> especie = AbreQuery(
      kSqlTipoEspecie,
      {{"ID_ESPECIE_COBRANCA", MainTable->FieldByName("ID_ESPECIE_COBRANCA")->AsVariant()}});
  if (especie->IsEmpty() || Txt(especie.get(), "TIPO") != "CT" ||
      Num(especie.get(), "TIPO_INTEGRACAO_API") != 1)
    return;
  try {
    TCieloCheckout checkout;
    std::string json;
    const std::string resultado =
        checkout.CriarLinkPagamento(FormatFloat("0", Num(MainTable, "SEQUENCIAL_PEDIDO")), json);
    if (resultado != "OK") throw Exception(resultado);
  } catch (const std::exception& e) {
    throw Exception(std::string("Erro ao comunicar com a Cielo \r") + e.what());
  }
}

void TF_DigitacaoPedidoDetalhe::btnHabilitaPedidoClick(TObject*) {
  TQuery* p = MainTable;
  std::string situacao = Txt(p, "SITUACAO_SINTEGRA");
  if (situacao == "B" || situacao == "H" || situacao == "F") {
    MessageDlg("Não é possivel Habilitar o pedido por que o pedido esta com a situação: " +
                   lblSituacaoSintegra->Caption,
               mtWarning, {mbOK}, 0);
    return;
  }
  if (ValorOuZero(Valor(kSqlLiberaSemSintegra, {{"USUARIO", Variant(UsuarioAtual())}})) != 1)
    Recusa("Usuário sem permissão para Habilitar o Pedido");
  Owned<TF_Login_Confirmacao> login(make<TF_Login_Confirmacao>(this, "F_Login_Confirmacao"));
  login->ShowModal();
  if (!login->conectou) return;
  // The password typed is the authority: that user must hold the right too,
  // and is the one the occurrence records.
  std::string usuario = login->current_user;
  if (ValorOuZero(Valor(kSqlLiberaSemSintegra, {{"USUARIO", Variant(usuario)}})) != 1)
    Recusa("Usuário sem permissão para Habilitar o Pedido");
  Owned<TF_MotivoSintegra> motivo(make<TF_MotivoSintegra>(this, "F_MotivoSintegra"));
  motivo->ShowModal();
  if (!motivo->ok) return;
  std::string texto = motivo->Memo1->Text();
  if (!EmEdicao(p)) p->Edit();
  p->FieldByName("SITUACAO_SINTEGRA")->SetAsString("F");
  p->FieldByName("DESCRICAO_SITUACAO_SINTEGRA")->SetAsString("HABILITADO PELO USUÁRIO");
  TDatabase& banco = *p->Database();
  // The occurrence and the order's new situation are one save.
  auto gravaOcorrencia = OnCommit;
  OnCommit = [&](bool excluindo) {
    if (gravaOcorrencia) gravaOcorrencia(excluindo);
    Executa(kSqlOcorrenciaCliente,
            {{"CODIGO_CLIENTE", p->FieldByName("CODIGO_CLIENTE")->AsVariant()},
             {"HISTORICO", Variant(texto)},
             {"USUARIO", Variant(usuario)}});
  };
  try {
    GravaEVoltaEdicao();
  } catch (...) {
    OnCommit = gravaOcorrencia;
    throw;
  }
  OnCommit = gravaOcorrencia;
  (void)banco;
  lblSituacaoSintegra->Caption = "HABILITADO PELO USUÁRIO";
  btnHabilitaPedido->SetEnabled(false);
}

void TF_DigitacaoPedidoDetalhe::btnSituacaoPagamentoClick(TObject*) {
  Owned<TF_HistoricoTransacaoPagamento> historico(
      make<TF_HistoricoTransacaoPagamento>(this, "F_HistoricoTransacaoPagamento"));
  historico->SetSequencialPedido(Num(MainTable, "SEQUENCIAL_PEDIDO"));
  historico->ShowModal();
}

}  // namespace vorta
