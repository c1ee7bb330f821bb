/*
 * Moves the order selected in the order list to another company, after showing its details and
 * asking for confirmation. FormShow fills the labels from the list's current row and a lookup
 * query, then loads the possible destinations and preselects the first. B_ConfirmarClick passes
 * the order and the chosen company to a database procedure that does the move and commits. The
 * order is read through Lista each time, so Lista must be set before the form is shown and its
 * current row must not change meanwhile.
 */
#include "orders/U_DigitacaoPedidoMover.h"

#include "frame/BotoesToolBar.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNovaQuery.h"
#include "orders/U_DigitacaoPedido.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// Offers the permitted companies except the one the order is in. Sorting by the second column
// orders them by label, and the zero padding makes that follow the code: "(03)" comes before
// "(12)", where unpadded text would put 12 first.
constexpr const char* kSqlEmpresasDestino = R"sql(
SELECT E.CODIGO_EMPRESA,
       '(' || LPAD(E.CODIGO_EMPRESA, 2, '0') || ') ' || E.RAZAO_SOCIAL NOME_EMPRESA
  FROM VORTA_FIS.EMPRESA E, VORTA.EMPRESAS_PERMITIDAS P
 WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA
   AND E.CODIGO_EMPRESA <> :CODIGO_EMPRESA_ORIGEM
 ORDER BY 2
)sql";

// Who and what the order is, by the codes people know them by.
constexpr const char* kSqlDadosPedido = R"sql(
SELECT (SELECT E.CODIGO_ENTIDADE FROM VORTA_VEN.ENTIDADE E
         WHERE E.ID_ENTIDADE = R.ID_ENTIDADE) CODIGO_ENTIDADE_REPRESENTANTE,
       R.NOME_FANTASIA NOME_REPRESENTANTE,
       (SELECT E.CODIGO_ENTIDADE FROM VORTA_VEN.ENTIDADE E
         WHERE E.ID_ENTIDADE = C.ID_ENTIDADE) CODIGO_ENTIDADE_CLIENTE,
       C.NOME_FANTAZIA NOME_CLIENTE,
       P.SEQUENCIAL_CATEGORIA_PEDIDO, CP.DESCRICAO DESCRICAO_CATEGORIA
  FROM VORTA_VEN.PEDIDO P, VORTA_FIN.REPRESENTANTE R, VORTA_FIN.CLIENTE C,
       VORTA_VEN.CATEGORIA_PEDIDO CP
 WHERE R.CODIGO_REPRESENTANTE(+) = P.CODIGO_REPRESENTANTE
   AND C.CODIGO_CLIENTE(+) = P.CODIGO_CLIENTE
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = P.SEQUENCIAL_CATEGORIA_PEDIDO
   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// The block commits by itself, so the move is final once it has run and the form cannot roll it
// back. An exception in the procedure leaves the block before the COMMIT.
constexpr const char* kSqlMoverPedido = R"sql(
 BEGIN
   VORTA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(:SEQUENCIAL_PEDIDO_ORIGEM, :CODIGO_EMPRESA_DESTINO);
   COMMIT;
 END;
)sql";

// Shows a numeric code without decimals or thousands separators, so 1234 stays "1234". Null gives
// an empty text, which occurs when the outer joins of kSqlDadosPedido find no representative,
// client or category.
std::string CodigoMover(const Variant& v) {
  return v.IsNull() ? "" : FormatFloat("0", v.AsFloat());
}

}  // namespace

TF_DigitacaoPedidoMover::TF_DigitacaoPedidoMover(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Mover Pedido";
  B_Confirmar = BotaoToolBar(this, ToolBar1, "B_Confirmar", "&Confirmar", "Confirmar");
  B_Confirmar->OnClick = [this](TObject* s) { B_ConfirmarClick(s); };
  GroupBox1 = make<TGroupBox>(this, "GroupBox1", this);
  GroupBox1->Caption = "Pedido Origem";
  // Creates a caption label and a value label side by side in the group box and returns the
  // second, which exibeDadosPedido fills later.
  auto valor = [this](const char* rotulo, const char* nomeRotulo, const char* nome) {
    make<TLabel>(this, nomeRotulo, GroupBox1)->Caption = rotulo;
    return make<TLabel>(this, nome, GroupBox1);
  };
  txtEmpresa = valor("Empresa", "lbEmpresa", "txtEmpresa");
  txtPedido = valor("Pedido", "lbPedido", "txtPedido");
  txtAgente = valor("Agente", "lbAgente", "txtAgente");
  txtCliente = valor("Cliente", "lbCliente", "txtCliente");
  txtCategoria = valor("Categoria", "lbCategoria", "txtCategoria");
  txtTotalPedido = valor("Total Pedido", "lbTotalPedido", "txtTotalPedido");
  // Left closed here, because the company to exclude is known only when the form is shown with an
  // order.
  Q_Empresa = QueryDaTela(this, "Q_Empresa", kSqlEmpresasDestino);
  DS_Empresa = FonteDe(this, "DS_Empresa", Q_Empresa);
  make<TLabel>(this, "lbEmpresaDestino", this)->Caption = "Empresa Destino";
  ComboEmpresa = make<TDBLookupComboBox>(this, "ComboEmpresa", this);
  ComboEmpresa->ListSource = DS_Empresa;
  ComboEmpresa->KeyField = "CODIGO_EMPRESA";
  ComboEmpresa->ListField = "NOME_EMPRESA";
}

void TF_DigitacaoPedidoMover::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  exibeDadosPedido();
  Q_Empresa->Close();
  Q_Empresa->ParamByName("CODIGO_EMPRESA_ORIGEM")
      .SetValue(Lista->MainTable->FieldByName("CODIGO_EMPRESA")->Value());
  Q_Empresa->Open();
  Q_Empresa->First();
  // Without a permitted destination no key is set, and the null test in B_ConfirmarClick is what
  // then stops the move.
  if (!Q_Empresa->IsEmpty())
    ComboEmpresa->SetKeyValue(Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value());
}

// Company, number and total come from the list's row; agent, client and category need the query.
// The total may be null and then shows as zero, with two decimals and grouped thousands.
void TF_DigitacaoPedidoMover::exibeDadosPedido() {
  TQuery* pedido = Lista->MainTable;
  auto dados = AbreQuery(
      kSqlDadosPedido, {{"SEQUENCIAL_PEDIDO", pedido->FieldByName("SEQUENCIAL_PEDIDO")->Value()}});
  auto campo = [&dados](const char* nome) { return dados->FieldByName(nome)->AsString(); };
  txtEmpresa->Caption = CodigoMover(pedido->FieldByName("CODIGO_EMPRESA")->Value()) + " - " +
                        Lista->ComboEmpresa->Text();
  txtPedido->Caption = pedido->FieldByName("NUMERO_PEDIDO")->AsString();
  txtAgente->Caption = CodigoMover(dados->FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->Value()) +
                       " - " + campo("NOME_REPRESENTANTE");
  txtCliente->Caption = CodigoMover(dados->FieldByName("CODIGO_ENTIDADE_CLIENTE")->Value()) +
                        " - " + campo("NOME_CLIENTE");
  txtCategoria->Caption = CodigoMover(dados->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()) +
                          " - " + campo("DESCRICAO_CATEGORIA");
  txtTotalPedido->Caption =
      FormatFloat(",0.00", ValorOuZero(pedido->FieldByName("VALOR_TOTAL_GRID")->Value()));
}

void TF_DigitacaoPedidoMover::B_ConfirmarClick(TObject*) {
  TQuery* pedido = Lista->MainTable;
  // Taken once, so the company named in the question is the one sent to the procedure.
  const Variant destino = ComboEmpresa->KeyValue();
  // With no company of his other than the order's, the clerk has nowhere to
  // move it: the order would be cancelled and entered again in no company.
  if (destino.IsNull()) {
    MessageDlg(
        "Atenção! Não é possível mover este pedido pois nenhuma Empresa Destino foi selecionada! "
        "Por favor verifique.",
        mtWarning, {mbOK}, 0);
    return;
  }
  if (MessageDlg("O Pedido " + pedido->FieldByName("NUMERO_PEDIDO")->AsString() +
                     " será cancelado na Empresa " +
                     CodigoMover(pedido->FieldByName("CODIGO_EMPRESA")->Value()) +
                     " e será movido para a Empresa " + CodigoMover(destino) +
                     ". Confirma a operação?",
                 mtConfirmation, {mbYes, mbNo}, 0) != mrYes)
    return;
  auto q = NovaQuery(kSqlMoverPedido);
  q->ParamByName("SEQUENCIAL_PEDIDO_ORIGEM")
      .SetValue(pedido->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  q->ParamByName("CODIGO_EMPRESA_DESTINO").SetValue(destino);
  // If this raises, Close is not reached and the form stays open on the same order.
  q->ExecSQL();
  Close();
}

}  // namespace vorta
