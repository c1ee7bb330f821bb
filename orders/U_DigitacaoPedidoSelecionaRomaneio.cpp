/*
 * Offers a search over recent unsealed shipments and accepts a number typed or picked there. The
 * search and the confirmation both build on the SQL from SQLRomaneios, so a typed number must
 * satisfy the same team or region limits as a picked one. On success the number goes into the
 * screen held in Tela, which the caller sets along with vFiltroDigitacaoPedido before showing the
 * form.
 */
#include "orders/U_DigitacaoPedidoSelecionaRomaneio.h"

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "orders/U_Adiciona_Pedido_Romaneio.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_DigitacaoPedidoSelecionaRomaneio::TF_DigitacaoPedidoSelecionaRomaneio(TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Selecione o Romaneio";
  edtRomaneio = make<TEdit>(this, "edtRomaneio", this);
  RotuloDe(this, "Label1", edtRomaneio, "Romaneio");
  btnPesquisa = make<TSpeedButton>(this, "btnPesquisa", this);
  btnPesquisa->Hint = "Pesquisar Romaneio";
  btnPesquisa->OnClick = [this](TObject* s) { btnPesquisaClick(s); };
  btnOk = make<TButton>(this, "btnOk", this);
  btnOk->Caption = "&Ok";
  btnOk->Default = true;
  btnOk->OnClick = [this](TObject* s) { btnOkClick(s); };
  btnCancel = make<TButton>(this, "btnCancel", this);
  btnCancel->Caption = "&Cancel";
  btnCancel->OnClick = [this](TObject* s) { btnCancelClick(s); };
}

namespace {

// Recent (90 days) unsealed shipments holding orders of a team, or lying in a
// region, of the user who created them. Released ones are offered too: until
// sealed they still take orders.
constexpr const char* kSqlRomaneiosEquipe = R"sql(
SELECT /*PRG# 0274*/ DISTINCT R.SEQUENCIAL_ROMANEIO "Romaneio", R.DATA "Data",
       EQ.DESCRICAO "Equipe de Venda"
  FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.PEDIDO P, VORTA_VEN.EQUIPE_VENDA EQ,
       VORTA_VEN.EQUIPE_VENDA_USUARIO EU
 WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
   AND EQ.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA
   AND EU.ID_EQUIPE_VENDA = EQ.ID_EQUIPE_VENDA AND EU.USERNAME = R.USUARIO_VISTO
   AND R.NUMERO_LACRE IS NULL AND TRUNC(R.DATA) >= TRUNC(SYSDATE) - 90
)sql";

// Needs no order in the shipment, unlike the team query: the region stands on the shipment itself,
// so an empty one is offered too.
constexpr const char* kSqlRomaneiosRegiao = R"sql(
SELECT /*PRG# 0274*/ DISTINCT R.SEQUENCIAL_ROMANEIO "Romaneio", R.DATA "Data",
       RV.NOME "Região de Venda"
  FROM VORTA_VEN.ROMANEIO R, VORTA_FIN.REGIAO_VENDA RV, VORTA_FIN.REGIAO_USUARIO RU
 WHERE RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA
   AND RU.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA
   AND RU.USUARIO = R.USUARIO_VISTO
   AND R.NUMERO_LACRE IS NULL AND TRUNC(R.DATA) >= TRUNC(SYSDATE) - 90
)sql";

}  // namespace

// Only "R" selects by region; any other value, even an empty one, selects by team.
std::string TF_DigitacaoPedidoSelecionaRomaneio::SQLRomaneios() const {
  return vFiltroDigitacaoPedido != "R" ? kSqlRomaneiosEquipe : kSqlRomaneiosRegiao;
}

void TF_DigitacaoPedidoSelecionaRomaneio::btnPesquisaClick(TObject*) {
  const Variant escolhido = F_PesquisaGlobal5->Open(SQLRomaneios(), 1, "", pgWordSearch, 3, 3);
  // A null choice leaves the typed text alone. The "0" format drops decimals, so 1523.0 is written
  // as "1523".
  if (!escolhido.IsNull()) edtRomaneio->SetText(FormatFloat("0", escolhido.AsFloat()));
}

void TF_DigitacaoPedidoSelecionaRomaneio::btnOkClick(TObject*) {
  // Text that is no number becomes -1 and takes the same path as an unknown shipment.
  const double numero = StrToFloatDef(edtRomaneio->Text(), -1);
  // The outer SELECT is needed because the alias "Romaneio" cannot be used in the WHERE of the
  // query that defines it.
  auto q = AbreQuery("SELECT * FROM (" + SQLRomaneios() + ") WHERE \"Romaneio\" = :ROMANEIO",
                     {{"ROMANEIO", Variant(numero)}});
  if (q->IsEmpty()) {
    MessageDlg("Atenção! Romaneio não encontrado.", mtInformation, {mbOK});
    return;
  }
  // Without a receiving screen the dialog still closes with mrOk, but the number is passed to
  // nobody.
  if (Tela) {
    Tela->sequencial_romaneio = FormatFloat("0", numero);
    Tela->existe_romaneio = true;
  }
  cancela = 0;
  SetModalResult(mrOk);
}

void TF_DigitacaoPedidoSelecionaRomaneio::btnCancelClick(TObject*) {
  cancela = 1;
  SetModalResult(mrCancel);
}

}  // namespace vorta
