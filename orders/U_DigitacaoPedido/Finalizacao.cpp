// The order's save, last stages: the client's registry status, the
// commercial-agreement discount, the return note, the sales sector, the
// network distribution, the delivery date and the active entities; the
// check of the delivery date after the post, the note number reserved for
// the order and the clean-up before an order is deleted.
#include "edocs/lookups/C_ConsultaClienteSefaz.h"
#include "edocs/lookups/U_SEFAZ.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasSequencia.h"
#include "orders/U_DigitacaoPedido/Comum.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

using namespace pedido_lista;

namespace {

// Shared by PreparaConsultaSefaz and consultaSituacaoSefazCliente. Both go on to the registry only
// when TIPO_PESSOA is J, and hand it the CGC and UF read here.
constexpr const char* kSqlTipoPessoaCliente = R"sql(
SELECT CGC, UF, TIPO_PESSOA FROM VORTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

// The commercial agreements that fit the order (DB# 1325): the client's own
// rules (rede 0), then the network rules of the client's head office (rede
// 1); named rules before generic ones.
constexpr const char* kSqlAcordoComercial = R"sql(
SELECT /*DB# 1325*/ A.REDE, A.DESCONTO, A.ACRESCER
  FROM (SELECT 0 REDE, CD.CODIGO_EMPRESA, CD.CODIGO_CLIENTE, CD.CODIGO_REPRESENTANTE,
               CD.SEQUENCIAL_ESPECIE_COBRANCA, CD.SEQUENCIAL_CONDICAO_PAGAMENTO,
               CASE WHEN NVL(CD.DESCONTO_FINANCEIRO, 0) > 0 THEN NVL(CD.DESCONTO_FINANCEIRO, 0)
                    ELSE NVL(CD.DESCONTO_INSTRUCAO, 0) END DESCONTO,
               CASE WHEN NVL(CD.DESCONTO_FINANCEIRO, 0) > 0
                    THEN NVL(CD.DESCONTO_FINANCEIRO_ACRESCIDO, 0)
                    ELSE NVL(CD.DESCONTO_INSTRUCAO_ACRESCIDO, 0) END ACRESCER
          FROM VORTA_VEN.CONDICAO_DESCONTO CD
         WHERE (CD.CODIGO_CLIENTE IS NULL OR CD.CODIGO_CLIENTE = :CODIGO_CLIENTE)
           AND (CD.CODIGO_EMPRESA IS NULL OR CD.CODIGO_EMPRESA = :CODIGO_EMPRESA)
           AND (CD.CODIGO_REPRESENTANTE IS NULL OR CD.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)
           AND (CD.SEQUENCIAL_ESPECIE_COBRANCA IS NULL
                OR CD.SEQUENCIAL_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA)
           AND (CD.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL
                OR CD.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO)
           AND (CD.ID_SECAO_COMERCIAL IS NULL OR :ID_SECAO_COMERCIAL = 0
                OR CD.ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL)
        UNION ALL
        SELECT 1 REDE, CD.CODIGO_EMPRESA, CD.CODIGO_CLIENTE, CD.CODIGO_REPRESENTANTE,
               CD.SEQUENCIAL_ESPECIE_COBRANCA, CD.SEQUENCIAL_CONDICAO_PAGAMENTO,
               CASE WHEN NVL(CD.DESCONTO_FINANCEIRO, 0) > 0 THEN NVL(CD.DESCONTO_FINANCEIRO, 0)
                    ELSE NVL(CD.DESCONTO_INSTRUCAO, 0) END DESCONTO,
               CASE WHEN NVL(CD.DESCONTO_FINANCEIRO, 0) > 0
                    THEN NVL(CD.DESCONTO_FINANCEIRO_ACRESCIDO, 0)
                    ELSE NVL(CD.DESCONTO_INSTRUCAO_ACRESCIDO, 0) END ACRESCER
          FROM VORTA_VEN.CONDICAO_DESCONTO CD, VORTA_FIN.CLIENTE MATRIZ, VORTA_FIN.CLIENTE CL
         WHERE CL.CODIGO_CLIENTE = :CODIGO_CLIENTE
           AND MATRIZ.CGC = CL.CGC_MATRIZ
           AND CD.CODIGO_CLIENTE = MATRIZ.CODIGO_CLIENTE
           AND NVL(CD.INCLUIR_REDE, 0) = 1
           AND (CD.CODIGO_EMPRESA IS NULL OR CD.CODIGO_EMPRESA = :CODIGO_EMPRESA)
           AND (CD.CODIGO_REPRESENTANTE IS NULL OR CD.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)
           AND (CD.SEQUENCIAL_ESPECIE_COBRANCA IS NULL
                OR CD.SEQUENCIAL_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA)
           AND (CD.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL
                OR CD.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO)
           AND (CD.ID_SECAO_COMERCIAL IS NULL OR :ID_SECAO_COMERCIAL = 0
                OR CD.ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL)) A
 ORDER BY A.REDE, NVL(A.CODIGO_EMPRESA, -1) DESC, NVL(A.CODIGO_CLIENTE, -1) DESC,
          NVL(A.CODIGO_REPRESENTANTE, -1) DESC, NVL(A.SEQUENCIAL_ESPECIE_COBRANCA, -1) DESC,
          NVL(A.SEQUENCIAL_CONDICAO_PAGAMENTO, -1) DESC
)sql";

constexpr const char* kSqlSetorDaRegiao = R"sql(
SELECT SEQUENCIAL_SETOR_VENDA
  FROM VORTA_FIN.REGIAO_VENDA
 WHERE SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA
)sql";

// The distribution rows carry the item's key and not the order's, so the order is reached through
// its items. The items must therefore still exist when this runs.
constexpr const char* kSqlDesfazDistribuicaoRede = R"sql(
DELETE FROM VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE
 WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT SEQUENCIAL_ITEM_PEDIDO
                                    FROM VORTA_VEN.ITEM_PEDIDO
                                   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
)sql";

// This query and the agent's one below share the parameter name CODIGO and return one column, so
// that ExigeEntidadeAtiva can run either and read the entity by position.
constexpr const char* kSqlEntidadeDoCliente = R"sql(
SELECT ID_ENTIDADE FROM VORTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO
)sql";

constexpr const char* kSqlEntidadeDoRepresentante = R"sql(
SELECT ID_ENTIDADE FROM VORTA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :CODIGO
)sql";

// Frees the number held by the order. It serves both the renewal of a reservation and the deletion
// of the order.
constexpr const char* kSqlExcluiNumeroReservado = R"sql(
DELETE FROM VORTA_MAT.INUTILIZACAO_NFE WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// The NVL matters: a row without an order has a null SEQUENCIAL_PEDIDO, and null <> 10 would not
// be true in SQL. Read as 0, such a row counts as held by somebody else and its MOTIVO reaches the
// user.
constexpr const char* kSqlNumeroReservadoOutroPedido = R"sql(
SELECT MOTIVO
  FROM VORTA_MAT.INUTILIZACAO_NFE
 WHERE SERIE = :SERIE
   AND NUMERO_INICIAL = :NUMERO
   AND NVL(SEQUENCIAL_PEDIDO, 0) <> :SEQUENCIAL_PEDIDO
)sql";

// A reservation is a range of one number: NUMERO fills both the first and the last number, so 501
// is stored as 501 to 501.
constexpr const char* kSqlReservaNumero = R"sql(
INSERT INTO VORTA_MAT.INUTILIZACAO_NFE
  (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, MOTIVO, USUARIO_CRIACAO,
   DATA_CRIACAO, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO)
VALUES
  (:ID_INUTILIZACAO_NFE, :SERIE, :NUMERO, :NUMERO, :MOTIVO, USER, SYSDATE, :CODIGO_EMPRESA,
   :SEQUENCIAL_PEDIDO)
)sql";

constexpr const char* kSqlDiaUtilSeguinte = R"sql(
SELECT VORTA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(:CODIGO_EMPRESA, :DATA) DATA FROM DUAL
)sql";

// Refuses the order when the entity of its client (agent) is switched off.
void ExigeEntidadeAtiva(TQuery* p, const char* sqlEntidade, const char* campo,
                        const std::string& recusa) {
  // Code 0 means there is nobody to check, so the order passes this stage.
  if (Num(p, campo) == 0) return;
  auto q = AbreQuery(sqlEntidade, {{"CODIGO", p->FieldByName(campo)->Value()}});
  // A code without a row in its table is refused just like a switched-off entity. IsEmpty is
  // tested first so that Fields(0) is not read from an empty result.
  if (q->IsEmpty() || EntidadeAtiva(q->Fields(0)->Value()) != 1) Recusa(recusa, mtError);
}

}  // namespace

// Runs the last stages in a fixed order over the record being edited. Several of them write fields
// of that record, so this must run while it is still in edit or insert state, before the post.
// Stages that depend on certain fields are skipped on an edit that left those fields alone.
void TF_DigitacaoPedido::ValidaEtapasFinais() {
  TQuery* p = MainTable;
  TF_DigitacaoPedidoDetalhe* detalhe = F_DigitacaoPedidoDetalhe;
  // A new record has no earlier values to compare with, so an insert runs the change-driven stages
  // unconditionally and takes the old network flag as 0.
  const bool inserindo = p->State() == dsInsert;
  auto v = [p](const char* c) { return p->FieldByName(c)->Value(); };

  // 33. The client's registry status.
  if (detalhe &&
      (inserindo || Mudou(p, "CODIGO_CLIENTE") || Mudou(p, "SEQUENCIAL_CATEGORIA_PEDIDO"))) {
    if (detalhe->ativaConsultaSEFAZ(Num(p, "SEQUENCIAL_CATEGORIA_PEDIDO"))) {
      // The answer is H, B or N. For the registry to be asked at all, PreparaConsultaSefaz must
      // have run before the transaction opened; otherwise a client of type J gets N here.
      const std::string situacao =
          consultaSituacaoSefazCliente(v("CODIGO_CLIENTE"), Variant(EmpresaEscolhida()));
      p->FieldByName("SITUACAO_SINTEGRA")->SetAsString(situacao);
      detalhe->lblSituacaoSintegra->Caption = situacao == "F"   ? "HABILITADO PELO USUÁRIO"
                                              : situacao == "H" ? "HABILITADO"
                                              : situacao == "B"
                                                  ? "NÃO HABILITADO - VENDA BLOQUEADA!"
                                                  : "Não foi possível consultar...";
      // N, the result when no usable answer was obtained, is the one status that opens the button
      // for enabling the order by hand. A blocked client (B) leaves it disabled.
      detalhe->btnHabilitaPedido->SetEnabled(situacao == "N");
    } else {
      // A category that does not call for the query gets the same H as an enabled client, which
      // also replaces a B or N left by an earlier client or category.
      p->FieldByName("SITUACAO_SINTEGRA")->SetAsString("H");
    }
  }

  // 34, 35. A re-invoicing order.
  marcaOrigemRefaturamento();
  // Comes after marcaOrigemRefaturamento so that ORIGEM is tested as that call leaves it.
  if (vFiltro_digitacao_pedido == "E" && Txt(p, "ORIGEM") == "R" &&
      p->FieldByName("CODIGO_EQUIPE_VENDA")->IsNull())
    Recusa("Atenção! Informe a Equipe de Venda!");

  // 36. The commercial agreement's discount.
  if (inserindo || Mudou(p, "CODIGO_EMPRESA") || Mudou(p, "CODIGO_CLIENTE") ||
      Mudou(p, "CODIGO_REPRESENTANTE") || Mudou(p, "ID_ESPECIE_COBRANCA") ||
      Mudou(p, "SEQUENCIAL_CONDICAO_PAGAMENTO") || Mudou(p, "ID_SECAO_COMERCIAL")) {
    // Only the first row is used, so the query's ORDER BY decides which agreement wins. Missing
    // criteria sort as -1, below real codes, and the company weighs more than the client: a rule
    // for company 2 and any client beats one for any company and client 500. A rule of rede 0,
    // even a generic one, beats the head office's. A section of 0 turns the section filter off.
    auto acordo = AbreQuery(kSqlAcordoComercial,
                            {{"CODIGO_CLIENTE", v("CODIGO_CLIENTE")},
                             {"CODIGO_EMPRESA", v("CODIGO_EMPRESA")},
                             {"CODIGO_REPRESENTANTE", v("CODIGO_REPRESENTANTE")},
                             {"ID_ESPECIE_COBRANCA", v("ID_ESPECIE_COBRANCA")},
                             {"SEQUENCIAL_CONDICAO_PAGAMENTO", v("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                             {"ID_SECAO_COMERCIAL", Variant(Num(p, "ID_SECAO_COMERCIAL"))}});
    // Without a matching agreement both fields are set to null, so that the discount of a previous
    // client or payment condition does not stay on the order. Both values come from the same kind
    // of discount: with a financial discount of 0 and an instruction discount of 3, DESCONTO is 3
    // and ACRESCER is the instruction's flag.
    p->FieldByName("CONDICAO_DESCONTO_VALOR")
        ->SetValue(acordo->IsEmpty() ? Variant() : acordo->FieldByName("DESCONTO")->Value());
    p->FieldByName("CONDICAO_DESCONTO_ACRESCER")
        ->SetValue(acordo->IsEmpty() ? Variant() : acordo->FieldByName("ACRESCER")->Value());
  }

  // 37. The return note a category asks for.
  if (detalhe && p->FieldByName("NOTA_DEVOLUCAO")->IsNull() && detalhe->pnlNotaDevolucao->Visible())
    Recusa(
        "Atenção! Categoria utilizada exige que a nota de devolução seja informada! Por Favor verifique!",
        mtError, detalhe->DBNotaDevolucao);

  // 38. Sales sector of the region.
  if (Num(p, "SEQUENCIAL_REGIAO_VENDA") != 0) {
    auto setor =
        AbreQuery(kSqlSetorDaRegiao, {{"SEQUENCIAL_REGIAO_VENDA", v("SEQUENCIAL_REGIAO_VENDA")}});
    // A region that is not found leaves the sector already on the order untouched.
    if (!setor->IsEmpty())
      p->FieldByName("SEQUENCIAL_SETOR_VENDA")->SetValue(setor->Fields(0)->Value());
  }

  // 39. An order leaving the network distribution loses its stores' rows.
  const double redeAntes =
      inserindo ? 0 : ValorOuZero(p->FieldByName("DISTRIBUICAO_REDE")->OldValue());
  // Acts on the change from 1 to 0 alone: an order that stays at 1 keeps its rows, and a new order
  // has none to lose.
  if (Num(p, "DISTRIBUICAO_REDE") == 0 && redeAntes == 1)
    ExecutaSQL(kSqlDesfazDistribuicaoRede, {{"SEQUENCIAL_PEDIDO", v("SEQUENCIAL_PEDIDO")}});

  // 40. Delivery date required by the company's data export.
  const double layout = Parametro("LAYOUT_EXPORTACAO_DADOS");
  if ((layout == 3 || layout == 5) && p->FieldByName("DATA_ENTREGA")->IsNull()) {
    MessageDlg("É necessário informar a data de entrega!", mtInformation, {mbOK}, 0);
    if (detalhe) {
      // Ticking the box also matters later: MainTableAfterPost checks the delivery date against
      // the limit only while it is ticked.
      detalhe->CheckBox1->SetChecked(true);
      // The focus is asked for only when the control can take it, since focusing a hidden or
      // disabled control is an error.
      if (detalhe->RuzaviDBDateTimeEdit1->CanFocus()) detalhe->RuzaviDBDateTimeEdit1->SetFocus();
    }
    Abort();
  }

  // 41, 42. Active client and agent.
  ExigeEntidadeAtiva(
      p, kSqlEntidadeDoCliente, "CODIGO_CLIENTE",
      "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
  ExigeEntidadeAtiva(
      p, kSqlEntidadeDoRepresentante, "CODIGO_REPRESENTANTE",
      "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");

  // 43. Freight charged to the client only for modality 0 or 3.
  const double modalidade = Num(p, "CODIGO_MODALIDADE_FRETE");
  // With modality 1, charging the freight is refused, while the same modality without the charge
  // passes.
  if (modalidade != 0 && modalidade != 3 && Num(p, "COBRAR_FRETE_VENDA") == 1)
    Recusa("Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! ",
           mtError);
}

// Gives the registry's answer for a client and company, from respostaSefaz_ if it holds that pair,
// otherwise by asking the service. An empty result means that no answer was held and a transaction
// forbade asking; a failed call is instead an answer with Falhou set.
std::optional<TF_DigitacaoPedido::TRespostaSefaz> TF_DigitacaoPedido::PerguntaSefaz(
    double Cliente, double Empresa, const std::string& Cnpj, const std::string& Uf) {
  // Tested before the transaction check, so that an answer fetched ahead can still be used inside
  // the save. The key is client and company; Cnpj and Uf are not compared.
  if (respostaSefaz_ && respostaSefaz_->Cliente == Cliente && respostaSefaz_->Empresa == Empresa)
    return respostaSefaz_;
  // The registry is a service outside: no lock of a save may wait on it.
  if (MainTable->Database()->InTransaction()) return std::nullopt;
  TRespostaSefaz resposta;
  resposta.Cliente = Cliente;
  resposta.Empresa = Empresa;
  try {
    resposta.Resultado = F_SEFAZ->ConsultaCNPJ(Empresa, Cnpj, Uf);
    // The XML is taken from the shared F_SEFAZ straight after its call, as a copy kept with the
    // result it belongs to.
    resposta.Xml = F_SEFAZ->XMLCadastro.XML;
  } catch (const std::exception&) {
    // The failure is kept like any other answer, so a save that follows a failed preparation gets
    // N without calling the service again.
    resposta.Falhou = true;
  }
  respostaSefaz_ = resposta;
  return respostaSefaz_;
}

// Asks the registry ahead of the save and leaves the answer in respostaSefaz_ for
// consultaSituacaoSefazCliente. It must be called with the record in edit or insert state and
// before the transaction starts; in other states it quietly does nothing.
void TF_DigitacaoPedido::PreparaConsultaSefaz() {
  TQuery* p = MainTable;
  TF_DigitacaoPedidoDetalhe* detalhe = F_DigitacaoPedidoDetalhe;
  if (!detalhe || (p->State() != dsEdit && p->State() != dsInsert) ||
      p->Database()->InTransaction() || Num(p, "CODIGO_CLIENTE") == 0 ||
      !detalhe->ativaConsultaSEFAZ(Num(p, "SEQUENCIAL_CATEGORIA_PEDIDO")))
    return;
  auto cliente = AbreQuery(kSqlTipoPessoaCliente,
                           {{"CODIGO_CLIENTE", p->FieldByName("CODIGO_CLIENTE")->Value()}});
  if (cliente->IsEmpty() || Txt(cliente.get(), "TIPO_PESSOA") != "J") return;
  // The result is dropped on purpose, as what counts is the stored answer. The company must be
  // EmpresaEscolhida, the same one ValidaEtapasFinais passes, or the stored pair would not match
  // during the save.
  PerguntaSefaz(Num(p, "CODIGO_CLIENTE"), EmpresaEscolhida(), Txt(cliente.get(), "CGC"),
                Txt(cliente.get(), "UF"));
}

// Turns the registry's answer into the one-letter status of the order. It also writes to the
// client's history and may block the client, so it is more than a query.
std::string TF_DigitacaoPedido::consultaSituacaoSefazCliente(const Variant& cliente,
                                                             const Variant& empresa) {
  auto q = AbreQuery(kSqlTipoPessoaCliente, {{"CODIGO_CLIENTE", cliente}});
  // A client that is not found, or is not of type J, counts as enabled without the registry being
  // asked.
  if (q->IsEmpty() || Txt(q.get(), "TIPO_PESSOA") != "J") return "H";
  const std::string cnpj = Txt(q.get(), "CGC");
  // PerguntaSefaz returns a copy, so resposta stays valid after the stored answer is cleared
  // below.
  const auto resposta =
      PerguntaSefaz(ValorOuZero(cliente), ValorOuZero(empresa), cnpj, Txt(q.get(), "UF"));
  // Asked once per choice of client: a later save asks again only when the
  // client or the category changes again.
  respostaSefaz_.reset();
  // No answer and a failed call end alike in N, and neither leaves an occurrence on the client.
  if (!resposta || resposta->Falhou) return "N";
  const double codigo = ValorOuZero(cliente);
  switch (resposta->Resultado) {
    case 1:
      // Result 1 is the only one that blocks: the occurrence is recorded with the XML, then the
      // block, and the order gets B.
      GravaOcorrenciaConsultaSefaz(codigo, cnpj, resposta->Xml, "Consulta Automática Sefaz");
      GravaBloqueioConsultaSefaz(codigo);
      return "B";
    // These three results record the occurrence and enable the client. Any other value falls to N
    // with nothing recorded.
    case 0:
    case -1:
    case 2:
      GravaOcorrenciaConsultaSefaz(codigo, cnpj, resposta->Xml, "Consulta Automática Sefaz");
      return "H";
    default:
      return "N";
  }
}

// Rebuilds the order's reservation from the current fields. When order 10 moves from number 500 to
// 501, its row for 500 is deleted, 501 is checked against other holders, and a row for 501 is
// inserted.
void TF_DigitacaoPedido::geraRegistroNumeroReservado() {
  TQuery* p = MainTable;
  const Variant pedido = p->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  // Deleting comes before the test for 0, so that clearing the number on the order also releases
  // the one it held.
  ExecutaSQL(kSqlExcluiNumeroReservado, {{"SEQUENCIAL_PEDIDO", pedido}});
  if (Num(p, "NUMERO_RESERVADO_NOTA") == 0) return;
  auto outro = AbreQuery(kSqlNumeroReservadoOutroPedido,
                         {{"SERIE", p->FieldByName("SERIE_RESERVADO_NOTA")->Value()},
                          {"NUMERO", p->FieldByName("NUMERO_RESERVADO_NOTA")->Value()},
                          {"SEQUENCIAL_PEDIDO", pedido}});
  if (!outro->IsEmpty())
    Recusa("Numeração de Nota Fiscal Reservada não permitida! " + Txt(outro.get(), "MOTIVO") +
           "! Verifique!");
  ExecutaSQL(
      kSqlReservaNumero,
      {{"ID_INUTILIZACAO_NFE", Variant(ProximoSequencial("vorta_mat.sq_inutilizacao_nfe"))},
       {"SERIE", p->FieldByName("SERIE_RESERVADO_NOTA")->Value()},
       {"NUMERO", p->FieldByName("NUMERO_RESERVADO_NOTA")->Value()},
       {"MOTIVO", Variant("Numeração Reservada para o Pedido " + Txt(p, "SEQUENCIAL_PEDIDO"))},
       {"CODIGO_EMPRESA", p->FieldByName("CODIGO_EMPRESA")->Value()},
       {"SEQUENCIAL_PEDIDO", pedido}});
}

// Advances one working day per turn: it adds a calendar day and lets the database function move
// the result on if needed. If Saturday is moved to Monday, Friday plus 2 gives Monday, then
// Tuesday. With Dias at 0 or below, Data comes back unchanged. Each day costs one query.
TDateTime TF_DigitacaoPedido::somaDiasUteis(TDateTime Data, int Dias) {
  TDateTime dia = Data;
  for (int i = 0; i < Dias; ++i) {
    auto q = AbreQuery(kSqlDiaUtilSeguinte, {{"CODIGO_EMPRESA", Variant(EmpresaEscolhida())},
                                             {"DATA", Variant(TDateTime(dia + 1))}});
    dia = q->FieldByName("DATA")->AsDateTime();
  }
  return dia;
}

void TF_DigitacaoPedido::MainTableAfterPost(TDataSet& DataSet) {
  // vSelecao is read before it is cleared, because it excuses a single post: the next one is
  // checked again unless the flag is set anew.
  const bool verifica = !vSelecao && validarGravacaoPedido;
  vSelecao = false;
  // Leaving here also skips the inherited handler, not just the checks below.
  if (!verifica) return;
  TF_EntryGrid5::MainTableAfterPost(DataSet);
  TF_DigitacaoPedidoDetalhe* detalhe = F_DigitacaoPedidoDetalhe;
  if (!detalhe) return;
  detalhe->DBEdit5->SetEnabled(false);
  detalhe->DBEdit5->Color = clBtnFace;
  detalhe->B_TabelaPreco->SetEnabled(false);
  TQuery* p = MainTable;
  if (detalhe->CheckBox1->Checked()) {
    const int dias = static_cast<int>(Parametro("DIAS_MAXIMO_ENTREGA"));
    std::string tipo = Q_Parametros->IsEmpty() ? "" : Txt(Q_Parametros, "TIPO_DIAS_MAXIMO_ENTREGA");
    // Without a parameter row or a value the type is C. Any type other than U counts calendar
    // days.
    if (tipo.empty()) tipo = "C";
    const TDateTime emissao = p->FieldByName("DATA_EMISSAO")->AsDateTime();
    // The time of day is dropped before counting. Issued on 1 March at 15:00 with 10 calendar
    // days, the limit is 11 March at midnight.
    const TDateTime limite =
        tipo == "U" ? somaDiasUteis(DateOf(emissao), dias) : TDateTime(DateOf(emissao) + dias);
    const bool semEntrega = p->FieldByName("DATA_ENTREGA")->IsNull();
    const TDateTime entrega =
        semEntrega ? TDateTime() : p->FieldByName("DATA_ENTREGA")->AsDateTime();
    // Both ends are allowed: delivery on the day of issue or on the limit day passes, whatever its
    // hour, since DateOf is applied to it too. A delivery before the issue is refused with the
    // same message, and a missing date is not checked.
    if (!semEntrega && (DateOf(entrega) > limite || DateOf(emissao) > DateOf(entrega))) {
      MessageDlg(
          "Data de Entrega ultrapassou o limite permitido de " + std::to_string(dias) + " dias" +
              (tipo == "U" ? " úteis" : "") +
              "! Verificar o Parametro \"Dias Máximo Entrega\" nos cadastro de Parametro Comercial!",
          mtError, {mbOK}, 0);
      Abort();
    }
    return;
  }
  // The order of the list is the order of preference: the focus goes to the first control that can
  // take it, and if none can it stays where it is.
  for (TWinControl* c :
       std::initializer_list<TWinControl*>{detalhe->DBEdit1, detalhe->dbEquipeVenda,
                                           detalhe->pnlAgenteCliente, detalhe->PageControl1})
    if (c->CanFocus()) {
      c->SetFocus();
      break;
    }
}

// Releases the reserved number while the order's key can still be read from the current record.
// Otherwise the row would remain and keep the number refused to other orders.
void TF_DigitacaoPedido::MainTableBeforeDelete(TDataSet&) {
  ExecutaSQL(kSqlExcluiNumeroReservado,
             {{"SEQUENCIAL_PEDIDO", MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Value()}});
}

}  // namespace vorta
