// A new order in the list's record: its number and defaults, the order's
// first occurrence when the system numbers orders itself, and the alerts
// about the clerk's old orders still pending.
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "orders/U_DigitacaoPedido/Comum.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

using namespace pedido_lista;

namespace {

// Both statuses start at 0. The dates and the user come from the database, not from the
// workstation.
constexpr const char* kSqlOcorrenciaPedido = R"sql(
INSERT INTO VORTA_VEN.OCORRENCIA_PEDIDO
  (ID_OCORRENCIA_PEDIDO, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, DATA_ULT_ALTERACAO, STATUS_PEDIDO,
   USUARIO_ULT_ALT_PEDIDO, STATUS_FATURAMENTO, DATA_PEDIDO)
VALUES
  (:ID_OCORRENCIA_PEDIDO, :SEQUENCIAL_PEDIDO, :CODIGO_EMPRESA, SYSDATE, 0, USER, 0, SYSDATE)
)sql";

// The clerk's own orders (his entity is the agent's) still pending from
// earlier days, with the days left before they are cancelled: the agent's
// exception for the company, else the company's term, from the delivery
// date (else the emission date).
constexpr const char* kSqlPedidosPendentes = R"sql(
SELECT /*PRG# 0263*/ P.SEQUENCIAL_PEDIDO,
       GREATEST(TRUNC(NVL(P.DATA_ENTREGA, P.DATA_EMISSAO))
                + NVL((SELECT MAX(EX.DIAS_CANCELAMENTO)
                         FROM VORTA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN EX
                        WHERE EX.CODIGO_EMPRESA = P.CODIGO_EMPRESA
                          AND EX.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE),
                      NVL(PA.DIAS_CANCELAMENTO_PEDIDO, 0))
                - TRUNC(SYSDATE), 0) DIAS
  FROM VORTA_VEN.PEDIDO P, VORTA_FIN.REPRESENTANTE R, VORTA_RH.FUNCIONARIO F,
       VORTA_VEN.PARAMETROS PA
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.SITUACAO IN ('E', 'A')
   AND P.SEQUENCIAL_ROMANEIO IS NULL
   AND P.DATA_EMISSAO < TRUNC(SYSDATE)
   AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
   AND F.ID_ENTIDADE = R.ID_ENTIDADE
   AND F.USERNAME = USER
   AND PA.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA
)sql";

// Compares the creation date and not the emission date, because an order entered for a day ahead
// has an emission date later than the day it was typed. TRUNC drops the time, so a delivery due
// today does not count as future.
constexpr const char* kSqlPedidosEntregaFutura = R"sql(
SELECT /*PRG# 0263*/ COUNT(*) QTDE
  FROM VORTA_VEN.PEDIDO P, VORTA_FIN.REPRESENTANTE R, VORTA_RH.FUNCIONARIO F
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.SITUACAO IN ('E', 'A')
   AND P.SEQUENCIAL_ROMANEIO IS NULL
   AND P.DATA_CRIACAO < TRUNC(SYSDATE)
   AND TRUNC(P.DATA_ENTREGA) > TRUNC(SYSDATE)
   AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
   AND F.ID_ENTIDADE = R.ID_ENTIDADE
   AND F.USERNAME = USER
)sql";

}  // namespace

// Reads a numeric parameter of the company, opening the parameter query at the first need.
double TF_DigitacaoPedido::Parametro(const char* Coluna) {
  if (!Q_Parametros->Active()) ReabreParametros();
  // A company without a parameter row gives 0, so alerts that ask for 1 stay silent.
  return Q_Parametros->IsEmpty() ? 0 : Num(Q_Parametros, Coluna);
}

void TF_DigitacaoPedido::MainTableNewRecord(TDataSet&) {
  // The detail form may not have been created yet.
  if (F_DigitacaoPedidoDetalhe) F_DigitacaoPedidoDetalhe->DBEdit1->SetEnabled(true);
}

// Gives the new record its number and defaults while it is still being inserted. Several values
// are provisional, since ValidaCadastroPedido settles the region, freight type and team when the
// record is posted.
void TF_DigitacaoPedido::MainTableAfterInsert(TDataSet&) {
  // The last order's price table says nothing of the currency of this one.
  CodigoIndiceTabela = 0;
  Log.clear();
  const double empresa = EmpresaEscolhida();
  std::string sequencia =
      Trim(BuscaValorCampo("VORTA_VEN.PARAMETROS", "SQ_PEDIDO", "CODIGO_EMPRESA", Variant(empresa))
               .AsString());
  // A company may name its own order sequence; without one it draws from the common sequence.
  if (sequencia.empty()) sequencia = "Vorta_Ven.SQ_Pedido";
  const double pedido = ProximoSequencial(sequencia);
  // Both flags are reset, so that nothing from the order worked on before carries over.
  vExibirQtdeNegociadaMixProduto = false;
  vQtdeNegociadaPorItem = false;

  auto campo = [this](const char* nome) { return MainTable->FieldByName(nome); };
  // The clock is read once, so the dates below agree even around midnight.
  const TDateTime agora = DataHoraServidor();
  const TDateTime hoje = DateOf(agora);
  campo("SEQUENCIAL_PEDIDO")->SetValue(Variant(pedido));
  // The visible number starts out equal to the key.
  campo("NUMERO_PEDIDO")->SetValue(Variant(pedido));
  campo("CODIGO_EMPRESA")->SetValue(Variant(empresa));
  campo("USUARIO_DIGITACAO")->SetAsString(UsuarioAtual());
  // A region that is not a number becomes 0, which the save treats as missing and replaces with
  // the client's region.
  campo("SEQUENCIAL_REGIAO_VENDA")->SetValue(Variant(StrToIntDef(RegVenda(), 0)));
  if (vFiltro_digitacao_pedido == "E") {
    const std::string equipe = Trim(EqpVenda());
    // Blank and "0" both mean that no team was chosen; the team fields then stay unset and the
    // save asks for one.
    if (!equipe.empty() && equipe != "0") {
      campo("CODIGO_EQUIPE_VENDA")->SetAsString(equipe);
      // Looked up by code alone. The save repeats the lookup with the user's rights, so this id is
      // not yet proof that he may use the team.
      campo("ID_EQUIPE_VENDA")
          ->SetValue(BuscaValorCampo("VORTA_VEN.EQUIPE_VENDA", "ID_EQUIPE_VENDA",
                                     "CODIGO_EQUIPE_VENDA", Variant(equipe)));
      campo("DESCRICAO_EQUIPE_VENDA")->SetAsString(lbEquipeVendas->Caption);
    }
  }
  campo("MERCADO")->SetAsString("I");
  campo("SITUACAO")->SetAsString("A");
  campo("DATA_CHEGADA")->SetValue(Variant(hoje));
  campo("DATA_CRIACAO")->SetValue(Variant(agora));
  // A search of days ahead enters the order on the day searched.
  const TDateTime primeiroDia = StrToDate(Data->Text());
  // The later of the two days wins. If today is the 10th and the search starts on the 15th, the
  // order gets the 15th; if it starts on the 3rd, it gets the 10th. The date box is read whatever
  // period is chosen, so it must hold a valid date.
  campo("DATA_EMISSAO")->SetValue(Variant(primeiroDia > hoje ? primeiroDia : hoje));
  campo("PERCENTUAL_FATURAMENTO")->SetAsString("0");
  campo("PERCENTUAL_RECEBIMENTO")->SetAsString("0");
  campo("ORDEM_CARREGAMENTO")->SetValue(Variant(0));
  campo("REGIAO_VENDA")->SetAsString(lbRegiaoVenda->Caption);
  // Holds until the save, which works it out again from the freight modality.
  campo("TIPO_FRETE")->SetAsString("C");
  // Set to zero so that these fields do not start out null.
  for (const char* zero :
       {"DESCONTO_PROMOCIONAL", "DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "PEDIDO_PLATAFORMA",
        "VALOR_FRETE", "DISTRIBUICAO_REDE", "FECHADO", "COBRAR_FRETE_VENDA", "REENTREGA"})
    campo(zero)->SetValue(Variant(0));
  campo("SITUACAO_PED")->SetAsString("Incompleto");
  // The company's modality is the default. It is left unset when no company row is at hand.
  if (Q_Empresa->Active() && !Q_Empresa->IsEmpty())
    campo("CODIGO_MODALIDADE_FRETE")
        ->SetValue(Q_Empresa->FieldByName("CODIGO_MODALIDADE_FRETE")->Value());
  campo("DESCRICAO_CARTAO_SITUACAO")->SetAsString("Aguardando geração do link.");
  if (origem == "BO") {
    // The client is filled in when a code was handed over; otherwise the clerk chooses him. The
    // origin mark is set in both cases.
    if (CODIGO_CLIENTE_REFATURAMENTO > 0)
      campo("CODIGO_ENTIDADE_CLIENTE")->SetValue(Variant(CODIGO_CLIENTE_REFATURAMENTO));
    marcaOrigemRefaturamento();
  }

  // Written with the same order number and company as the record, so the occurrence points to the
  // order being entered.
  if (v_controla_numeracao_pedido == 1)
    ExecutaSQL(
        kSqlOcorrenciaPedido,
        {{"ID_OCORRENCIA_PEDIDO", Variant(ProximoSequencial("VORTA_VEN.SQ_OCORRENCIA_PEDIDO"))},
         {"SEQUENCIAL_PEDIDO", Variant(pedido)},
         {"CODIGO_EMPRESA", Variant(empresa)}});

  // The alerts come last and just inform: whatever they find, the new record stays open with its
  // defaults.
  verificaPedidoPedentes();
  verificaPedidoEntregaFutura();
}

void TF_DigitacaoPedido::marcaOrigemRefaturamento() {
  // The origin is tested here too, so a call for an order of another origin changes nothing.
  if (origem == "BO") MainTable->FieldByName("ORIGEM")->SetAsString("R");
}

void TF_DigitacaoPedido::verificaPedidoPedentes() {
  // The alert has to be switched on for the company; otherwise the query is not even run.
  if (Parametro("EMITIR_ALERTA_PEDIDO_PENDENTE") != 1) return;
  auto pendentes =
      AbreQuery(kSqlPedidosPendentes, {{"CODIGO_EMPRESA", Variant(EmpresaEscolhida())}});
  if (pendentes->IsEmpty()) return;
  const std::string aviso =
      "Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as infromações.";
  // Without automatic cancelling there is no deadline to announce, so the notice ends here.
  if (Parametro("CANCELAR_AUT_PEDIDOS") != 1) {
    MessageDlg(aviso, mtWarning, {mbOK}, 0);
    return;
  }
  // DIAS is the delivery or emission date plus the term, less today. A date of 1 May with a term
  // of 10 days gives 3 on 8 May; once the term is over the query holds it at 0, so the text never
  // shows a negative number.
  MessageDlg(aviso + " Não havendo atualizações o pedido será cancelado em " +
                 FormatFloat("0", Num(pendentes.get(), "DIAS")) + " dias!",
             mtWarning, {mbOK}, 0);
}

void TF_DigitacaoPedido::verificaPedidoEntregaFutura() {
  if (Parametro("EMITIR_ALERT_PEDIDO_DT_FUTURA") != 1) return;
  auto futuros =
      AbreQuery(kSqlPedidosEntregaFutura, {{"CODIGO_EMPRESA", Variant(EmpresaEscolhida())}});
  // The count gives a row even with no such orders, so the number decides.
  if (Num(futuros.get(), "QTDE") == 0) return;
  MessageDlg(
      "Atenção! Existem pedidos digitados em dias anteriores com data entrega futura, verifique os pedidos para evitar futuros problemas!",
      mtWarning, {mbOK}, 0);
}

}  // namespace vorta
