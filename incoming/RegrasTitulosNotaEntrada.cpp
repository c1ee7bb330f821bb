/*
 * Works out what an incoming note still owes its supplier and creates, saves, detaches or deletes
 * the payable titles that cover it. A caller obtains the covered and retained amounts, turns them
 * into a remainder, settles the local company and the payee, and hands these to the routine that
 * writes a carrier's instalments. Amounts cross the functions as doubles, while the instalment
 * split and one of the two remainder checks count in whole cents. Functions that change several
 * rows wrap them in one transaction, and some call each other inside it. A final check compares
 * each item's cost split with its value before titles are added.
 */
#include "incoming/RegrasTitulosNotaEntrada.h"

#include <cstdint>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasReplicacao.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// One row per instalment of the carrier's rule (one row without instalment
// columns when there is no rule).
const char* const kSqlVerificaTransportadoraNotaEntrada = R"sql(
SELECT CASE WHEN NVL(C.FRETE, 0) = 1 AND NVL(TR.ID_TRANSP_PARAMETROS_REGRAS, 0) > 0
             AND (SELECT NVL(MAX(CV.UTILIZA_FECHAMENTO_FIN_FRETE), 0) FROM VORTA.CONFIG_VORTA CV) = 1
            THEN 1 ELSE 0 END GERA_TITULO_FRETE_AUTO,
       P.NUMERO, P.PERCENTUAL, P.DIAS_VENCIMENTO,
       (SELECT MAX(P2.NUMERO) FROM VORTA_VEN.TRANSP_PARAMETROS_PARCELAS P2
         WHERE P2.ID_TRANSP_PARAMETROS_REGRAS = TR.ID_TRANSP_PARAMETROS_REGRAS) ULTIMA_PARCELA,
       NVL(TR.CRITERIO_APROVACAO_PARCELAS, 'T') CRITERIO_APROVACAO_PARCELAS
  FROM VORTA_MAT.NOTA_ENTRADA N
  JOIN VORTA_MAT.CATEGORIA_NOTA_ENTRADA C
    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN VORTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN VORTA_VEN.TRANSPORTADORA TR ON TR.ID_ENTIDADE = F.ID_ENTIDADE
  LEFT JOIN VORTA_VEN.TRANSP_PARAMETROS_PARCELAS P
    ON P.ID_TRANSP_PARAMETROS_REGRAS = TR.ID_TRANSP_PARAMETROS_REGRAS
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY P.NUMERO
)sql";

// Titles of the note that no link claims, then the titles linked to it with
// the part that counts for it; each set carries its own total.
const char* const kSqlTitulosNotaEntrada = R"sql(
SELECT /*PRG #1754*/ T.SEQUENCIAL_TITULO_PAGAR, T.DATA_VENCIMENTO, T.NUMERO_TITULO, T.CIFRA,
       T.MORA_DIARIA, T.MULTA, T.VALOR, T.VALOR VALOR_TITULO, T.VALOR_PAGO, T.DESPESAS,
       T.ABATIMENTO, T.DESCONTO, T.ORIGEM, T.SEQUENCIAL_TRIBUTACAO_ENTRADA, T.CODIGO_EMPRESA,
       T.SITUACAO_APROVACAO, T.SEQUENCIAL_NOTA_ENTRADA, T.CODIGO_FORNECEDOR, T.DATA_EMISSAO,
       T.CODIGO_INDICE, T.NUMERO_TITULO_BANCO, T.CODIGO_EMPENHO, T.SEQUENCIAL_ESPECIE_TITULO,
       (SELECT SUM(T2.VALOR) FROM VORTA_FIN.TITULO_PAGAR T2
         WHERE T2.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
           AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.VENCIMENTOS_NOTA V2
                            WHERE V2.SEQUENCIAL_TITULO_PAGAR = T2.SEQUENCIAL_TITULO_PAGAR)) VALOR_TOTAL
  FROM VORTA_FIN.V_TITULO_PAGAR T
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.VENCIMENTOS_NOTA V
                    WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
UNION ALL
SELECT T.SEQUENCIAL_TITULO_PAGAR, T.DATA_VENCIMENTO, T.NUMERO_TITULO, T.CIFRA, T.MORA_DIARIA,
       T.MULTA, T.VALOR, V.VALOR_PAGO VALOR_TITULO, T.VALOR_PAGO, T.DESPESAS, T.ABATIMENTO,
       T.DESCONTO, T.ORIGEM, T.SEQUENCIAL_TRIBUTACAO_ENTRADA, T.CODIGO_EMPRESA,
       T.SITUACAO_APROVACAO, T.SEQUENCIAL_NOTA_ENTRADA, T.CODIGO_FORNECEDOR, T.DATA_EMISSAO,
       T.CODIGO_INDICE, T.NUMERO_TITULO_BANCO, T.CODIGO_EMPENHO, T.SEQUENCIAL_ESPECIE_TITULO,
       (SELECT SUM(V3.VALOR_PAGO) FROM VORTA_MAT.VENCIMENTOS_NOTA V3
         WHERE V3.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL
  FROM VORTA_FIN.V_TITULO_PAGAR T, VORTA_MAT.VENCIMENTOS_NOTA V
 WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
   AND V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY 2
)sql";

namespace {

// NVL covers a row whose flag is empty, not a company without a row, so
// ExcluiTitulosDifalNotaEntrada tests for an empty result as well.
constexpr const char* kSqlGeraTituloDifal = R"sql(
select nvl(pm.gerar_titulo_pagar_difal,0)gerar_titulo_pagar_difal from vorta_mat.parametro_materiais pm where pm.codigo_empresa = :codigo_empresa
)sql";

// The note is tested twice, on the tax row and on the title itself, so a title goes only if both
// belong to the same note. Tax rows with an empty DIFERENCIAL_ALIQUOTA leave their titles in
// place.
constexpr const char* kSqlExcluiTitulosDifal = R"sql(
delete from vorta_fin.titulo_pagar
 where sequencial_tributacao_entrada in (select te.sequencial_tributacao_entrada
                                           from vorta_mat.tributacao_entrada te
                                          where te.codigo_tipo_tributacao = 4
                                            and te.diferencial_aliquota is not null
                                            and te.codigo_tipo_imposto = 1
                                            and te.sequencial_nota_entrada = :sequencial_nota_entrada)
   and sequencial_nota_entrada = :sequencial_nota_entrada
)sql";

// The cost row a title inserted at once takes from the first purchase order
// the note received: the company's cost object, the order's commitment and
// the order's share of the note in the title's value.
constexpr const char* kSqlCustoTituloAutomatico = R"sql(
INSERT INTO VORTA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR)
SELECT :ID_CUSTO_TITULO_PAGAR, T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_OBJETO_CUSTO, O.CODIGO_EMPENHO,
       ROUND(((O.VALOR_TOTAL * DECODE(NVL(VORTA_FIN.VALOR_INDICE(O.CODIGO_INDICE, N.DATA_EMISSAO), 0), 0, 1,
                                      VORTA_FIN.VALOR_INDICE(O.CODIGO_INDICE, N.DATA_EMISSAO))) / N.VALOR_TOTAL) * T.VALOR, 2)
  FROM VORTA_FIN.TITULO_PAGAR T, VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.ORDEM_COMPRA_ENTREGUE OE,
       VORTA_MAT.ORDEM_COMPRA O, VORTA_FIS.EMPRESA E
 WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
   AND N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
   AND OE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
   AND O.ANO_ORDEM_COMPRA = OE.ANO_ORDEM_COMPRA AND O.NUMERO_ORDEM_COMPRA = OE.NUMERO_ORDEM_COMPRA
   AND O.CODIGO_EMPENHO IS NOT NULL
   AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND E.CODIGO_OBJETO_CUSTO IS NOT NULL
   AND ROWNUM = 1
)sql";

// Retained taxes whose payable the company has not configured.
constexpr const char* kSqlImpostosRetidosSemTitulo = R"sql(
SELECT T.CODIGO_TIPO_IMPOSTO, T.DESCRICAO
  FROM VORTA_MAT.TRIBUTACAO_ENTRADA TE, VORTA_FIS.TIPO_IMPOSTO T, VORTA_MAT.NOTA_ENTRADA N
 WHERE TE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND N.SEQUENCIAL_NOTA_ENTRADA = TE.SEQUENCIAL_NOTA_ENTRADA
   AND T.CODIGO_TIPO_IMPOSTO = TE.CODIGO_TIPO_IMPOSTO
   AND T.RETENCAO_FONTE = 1
   AND T.GERA_TITULO_PAGAR = 1
   AND NOT EXISTS (SELECT 1 FROM VORTA_FIS.TIPO_IMPOSTO_TITULO TT
                    WHERE TT.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
                      AND TT.CODIGO_EMPRESA = N.CODIGO_EMPRESA)
 GROUP BY T.CODIGO_TIPO_IMPOSTO, T.DESCRICAO
 ORDER BY T.CODIGO_TIPO_IMPOSTO
)sql";

// Sums the links of retained-tax titles too, unlike kSqlPagoSemRetencao below. An aggregate
// without GROUP BY returns one row even for a note without links, which Total relies on.
constexpr const char* kSqlPagoEmVencimentos = R"sql(
SELECT NVL(SUM(VALOR_PAGO), 0) TOTAL
  FROM VORTA_MAT.VENCIMENTOS_NOTA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// A title generated from a tax row carries SEQUENCIAL_TRIBUTACAO_ENTRADA, so requiring it to be
// null keeps retained taxes out of what the supplier has been paid.
constexpr const char* kSqlPagoSemRetencao = R"sql(
SELECT NVL(SUM(V.VALOR_PAGO), 0) TOTAL
  FROM VORTA_MAT.VENCIMENTOS_NOTA V, VORTA_FIN.TITULO_PAGAR T
 WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR
   AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL
)sql";

// What the note's titles already pay of it, as its title list counts them:
// the part of each due-date link, and the whole of each title that belongs
// to the note alone (an advance attached to it, a title typed or generated
// for it). The titles of its retained taxes are not the supplier's.
constexpr const char* kSqlCobertoPelosTitulos = R"sql(
SELECT NVL((SELECT SUM(V.VALOR_PAGO)
              FROM VORTA_MAT.VENCIMENTOS_NOTA V, VORTA_FIN.TITULO_PAGAR T
             WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
               AND T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR
               AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL), 0)
     + NVL((SELECT SUM(T.VALOR)
              FROM VORTA_FIN.TITULO_PAGAR T
             WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
               AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL
               AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.VENCIMENTOS_NOTA V
                                WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)), 0) TOTAL
  FROM DUAL
)sql";

// What the note retains at source and so does not pay the supplier.
constexpr const char* kSqlRetido = R"sql(
SELECT NVL(SUM(TE.IMPOSTO_CREDITADO), 0) TOTAL
  FROM VORTA_MAT.TRIBUTACAO_ENTRADA TE, VORTA_FIS.TIPO_IMPOSTO T
 WHERE TE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND T.CODIGO_TIPO_IMPOSTO = TE.CODIGO_TIPO_IMPOSTO
   AND T.RETENCAO_FONTE = 1
   AND ((T.GERA_TITULO_PAGAR = 1 AND T.CONSIDERA_VALOR_FINANCEIRO = 1) OR T.GERA_TITULO_PAGAR = 0)
)sql";

// Bound to the current company, whereas the next query is bound to the note's company;
// EmpresaLocalTitulosNota tries them in this order.
constexpr const char* kSqlEmpresaLocalParametro = R"sql(
SELECT CODIGO_EMPRESA_LOCAL_TIT_PAGAR FROM VORTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// USER is the account of the database session, so the row found depends on who is connected and
// not on a parameter.
constexpr const char* kSqlEmpresaLocalCobranca = R"sql(
SELECT CODIGO_EMPRESA_LOCAL
  FROM VORTA_FIN.PARAMETRO_LOCAL_COBRANCA
 WHERE USUARIO = TRIM(USER)
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The customer's entity is also a supplier: related to the entity type
// whose code is 3 (the type's key is the register's own number).
constexpr const char* kSqlClienteFornecedor = R"sql(
SELECT 1
  FROM VORTA_FIN.CLIENTE C, VORTA_VEN.ENTIDADE E, VORTA_VEN.RELACIONAMENTO_ENTIDADE R,
       VORTA_VEN.TIPO_ENTIDADE T
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND E.ID_ENTIDADE = C.ID_ENTIDADE
   AND R.ID_ENTIDADE = E.ID_ENTIDADE
   AND T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE
   AND T.CODIGO_TIPO_ENTIDADE = 3
)sql";

// Permission is the mere existence of a row for the pair; the selected 1 carries no meaning.
constexpr const char* kSqlEspecieDoUsuario = R"sql(
SELECT 1
  FROM VORTA_FIN.ESPECIE_TITULO_USUARIO
 WHERE ID_ESPECIE_TITULO = :ID_ESPECIE_TITULO
   AND USUARIO = :USUARIO
)sql";

constexpr const char* kSqlEspecieCategoria = R"sql(
SELECT SEQUENCIAL_ESPECIE_TITULO
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

// The columns are read by position: EspeciePadraoEmpresa takes the first and
// ComplementoTituloEmpresa the second, so reordering them here would swap the two answers.
constexpr const char* kSqlParametroMateriais = R"sql(
SELECT SEQUENCIAL_ESPECIE_DEFAULT, COMPLEMENTO_TITULO
  FROM VORTA_MAT.PARAMETRO_MATERIAIS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// DATA_VENCIMENTO is bound once and fills both the original and the current due date, so a new
// instalment starts with the two equal. The 'M' written to ORIGEM also decides its end:
// ExcluiTitulosNotaEntrada deletes such a title, while 'A' and 'T' are detached.
constexpr const char* kSqlInsereTituloFrete = R"sql(
INSERT INTO VORTA_FIN.TITULO_PAGAR
 (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, DATA_EMISSAO,
  DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO, NUMERO_TITULO_BANCO, MULTA,
  MORA_DIARIA, DESCONTO, VALOR_PAGO, ABATIMENTO, DESPESAS, DESCONTO_DIARIO, JUROS_MULTA, JUROS_MORA,
  SEQUENCIAL_ESPECIE_TITULO, ORIGEM, SEQUENCIAL_NOTA_ENTRADA, CODIGO_INDICE)
VALUES
 (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_FORNECEDOR, :CODIGO_EMPRESA, :CODIGO_EMPRESA_LOCAL,
  :DATA_EMISSAO, :DATA_VENCIMENTO, :DATA_VENCIMENTO, :VALOR, :NUMERO_TITULO, '.', 0, 0, 0, 0, 0, 0,
  0, 0, 0, :SEQUENCIAL_ESPECIE_TITULO, 'M', :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_INDICE)
)sql";

// Takes the key of a title that must already be inserted, so it runs after kSqlInsereTituloFrete
// in the same transaction.
constexpr const char* kSqlCustoTitulo = R"sql(
BEGIN VORTA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,:SEQUENCIAL_TITULO_PAGAR); END;
)sql";

// The test on SITUACAO_APROVACAO keeps a title already at 'A' from being updated a second time.
constexpr const char* kSqlAprovaPrimeiraParcela = R"sql(
UPDATE VORTA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND SITUACAO_APROVACAO <> 'A'
)sql";

// Every title of the note, in both sets of the list.
constexpr const char* kSqlTitulosDaNota = R"sql(
SELECT T.SEQUENCIAL_TITULO_PAGAR, T.ORIGEM
  FROM VORTA_FIN.TITULO_PAGAR T
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
UNION
SELECT T.SEQUENCIAL_TITULO_PAGAR, T.ORIGEM
  FROM VORTA_FIN.TITULO_PAGAR T, VORTA_MAT.VENCIMENTOS_NOTA V
 WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
   AND V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// The title survives with its amounts and due date; it merely stops belonging to a note.
constexpr const char* kSqlDesvinculaTitulo = R"sql(
UPDATE VORTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

// Both keys are needed: with the title alone, its links to other notes would go too, and with the
// note alone, the links of its other titles.
constexpr const char* kSqlExcluiVencimentoNota = R"sql(
DELETE FROM VORTA_MAT.VENCIMENTOS_NOTA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

constexpr const char* kSqlApagaTitulo = R"sql(
DELETE FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

// The taxes of the note's payables after one of them is deleted; the block
// joins the deletion's transaction and commits nothing of its own.
constexpr const char* kSqlAtualizaImpostoTitulo = R"sql(
BEGIN vorta_fin.pkg_titulo_pagar.atualizaimpostotitulodatapgto(:p_sequencial_nota_entrada,:p_seq_tributacao_entrada,:p_codigo_empresa) ; END;
)sql";

constexpr const char* kSqlEmpenhoFornecedor = R"sql(
SELECT CODIGO_EMPENHO FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

// The title number the payables give the note's next title.
Variant NumeroTitulo(const Variant& nota, const Variant& complemento,
                     const Variant& numeroComplemento) {
  // The output parameter has a value only once ExecProc has run, so it is read last. The procedure
  // object is local and is destroyed on return, after its result has been copied into the returned
  // Variant.
  TStoredProc sp(nullptr);
  sp.DatabaseName = "Data_Base";
  sp.StoredProcName = "VORTA_FIN.COMPLEMENTO_TITULO";
  sp.Params.CreateParam(ftFloat, "P_SEQUENCIAL_NOTA_ENTRADA", ptInput).SetValue(nota);
  sp.Params.CreateParam(ftFloat, "P_COMPLEMENTO_TITULO", ptInput).SetValue(complemento);
  sp.Params.CreateParam(ftFloat, "P_NUMERO_COMPLEMENTO", ptInput).SetValue(numeroComplemento);
  sp.Params.CreateParam(ftString, "P_COMPLEMENTO_TITULO_NUMERO", ptOutput);
  sp.ExecProc();
  return sp.ParamByName("P_COMPLEMENTO_TITULO_NUMERO").Value();
}

// An empty species is refused: in SQL a comparison with null matches no row, so the query comes
// back empty.
bool EspeciePermitida(const Variant& especie, const std::string& usuario) {
  return !AbreQuery(kSqlEspecieDoUsuario,
                    {{"ID_ESPECIE_TITULO", especie}, {"USUARIO", Variant(usuario)}})
              ->IsEmpty();
}

// Reads the first column without testing for an empty result, so `sql` must yield a row for any
// note. The totals passed to it do, being aggregates without GROUP BY or a select from DUAL. It
// must also take SEQUENCIAL_NOTA_ENTRADA as its parameter.
double Total(const char* sql, const Variant& nota) {
  return ValorOuZero(AbreQuery(sql, {{"SEQUENCIAL_NOTA_ENTRADA", nota}})->Fields(0)->Value());
}

}  // namespace

// Tells the user which retained taxes lack a payable configuration for the note's company and
// returns false; it raises nothing itself, so the caller has to stop on false.
bool ImpostosRetidosConfigurados(const Variant& SequencialNota) {
  auto tipos =
      AbreQuery(kSqlImpostosRetidosSemTitulo, {{"SEQUENCIAL_NOTA_ENTRADA", SequencialNota}});
  // No row means that no retained tax of the note that generates a payable lacks its
  // configuration, which includes a note without retained taxes.
  if (tipos->IsEmpty()) return true;
  std::string texto =
      "Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!\rTipo Imposto: ";
  // Each tax goes on its own line as code and description, in code order, so that one message
  // covers them all.
  for (tipos->First(); !tipos->Eof(); tipos->Next())
    texto += "\r" + tipos->Fields(0)->AsString() + "-" + tipos->Fields(1)->AsString();
  Application().MessageBox(texto, "Atenção", MB_ICONWARNING | MB_OK);
  return false;
}

// The whole linked amount, retained-tax titles included; use PagoEmVencimentosNota for the
// supplier's part. With links of 900 for the supplier and 100 for a retained tax, this gives 1000
// and that one 900.
double VinculadoEmVencimentosNota(const Variant& SequencialNota) {
  return Total(kSqlPagoEmVencimentos, SequencialNota);
}

// Counts due-date links alone: a title that belongs to the note but has no link adds nothing here,
// whereas CobertoPelosTitulosNota counts it whole.
double PagoEmVencimentosNota(const Variant& SequencialNota) {
  return Total(kSqlPagoSemRetencao, SequencialNota);
}

// Queries the paid amount itself, from the due-date links, and subtracts in doubles. On false the
// user has already been told why and Restante keeps its old value. True does not promise that
// something is left: a total of 100 with 100 linked gives true and a Restante of 0.
bool RestanteTitulosNotaEntrada(const Variant& SequencialNota, double ValorTotal,
                                double& Restante) {
  const double pago = PagoEmVencimentosNota(SequencialNota);
  // Both must be zero for this message; a zero total with something already paid falls to the next
  // test and its message.
  if (pago == 0 && ValorTotal == 0) {
    MessageDlg(
        "Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!",
        mtWarning, {mbOK});
    return false;
  }
  if (ValorTotal < pago) {
    MessageDlg(
        "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!",
        mtWarning, {mbOK});
    return false;
  }
  Restante = ValorTotal - pago;
  return true;
}

// A title with links counts by its link to this note, an unlinked one by its full value, and the
// NOT EXISTS keeps any title out of both sums. A 300 share of a 1000 title plus an unlinked 200
// title gives 500.
double CobertoPelosTitulosNota(const Variant& SequencialNota) {
  return Total(kSqlCobertoPelosTitulos, SequencialNota);
}

// Takes the covered amount from the caller instead of querying it, so it can be given
// CobertoPelosTitulosNota's broader sum. A total of 100.10 with 33.37 covered becomes 10010 - 3337
// = 6673 cents, and Restante 66.73. On false, Restante is left untouched.
bool RestanteTitulosNotaEntrada(double ValorTotal, double Coberto, double& Restante) {
  // In cents: a note covered to the cent leaves nothing, not a float's dust.
  const int64_t total = Centavos(ValorTotal);
  const int64_t coberto = Centavos(Coberto);
  if (coberto == 0 && total == 0) {
    MessageDlg(
        "Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!",
        mtWarning, {mbOK});
    return false;
  }
  if (total < coberto) {
    MessageDlg(
        "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!",
        mtWarning, {mbOK});
    return false;
  }
  // Dividing comes after the subtraction, so the only rounding left is that of one double holding
  // the result.
  Restante = static_cast<double>(total - coberto) / 100.0;
  return true;
}

// A retained tax without a payable of its own counts in full; one that generates a payable counts
// only if it is also marked CONSIDERA_VALOR_FINANCEIRO. With 50 of the first kind and 30 of the
// second unmarked, the result is 50.
double RetidoNaFonteNota(const Variant& SequencialNota) {
  return Total(kSqlRetido, SequencialNota);
}

// Tries three sources in turn: the current company's parameter, the user's row for the note's
// company, then the current company itself. A row whose column is empty falls through just like a
// missing row, hence the null tests rather than tests for a row.
Variant EmpresaLocalTitulosNota(const Variant& EmpresaNota) {
  auto parametro = AbreQuery(kSqlEmpresaLocalParametro, {{"CODIGO_EMPRESA", EmpresaAtual()}});
  Variant local = parametro->IsEmpty() ? Variant() : parametro->Fields(0)->Value();
  if (local.IsNull()) {
    auto cobranca = AbreQuery(kSqlEmpresaLocalCobranca, {{"CODIGO_EMPRESA", EmpresaNota}});
    if (!cobranca->IsEmpty()) local = cobranca->Fields(0)->Value();
  }
  if (local.IsNull()) local = EmpresaAtual();
  return local;
}

// A supplier code on the note wins; null and 0 both count as none. Otherwise the customer is
// taken, provided its entity is also registered as a supplier, and the code returned is then the
// customer's.
Variant FavorecidoTitulosNota(TDataSet& Nota) {
  Variant favorecido = Nota.FieldByName("CODIGO_FORNECEDOR")->Value();
  if (ValorOuZero(favorecido) != 0) return favorecido;
  favorecido = Nota.FieldByName("CODIGO_CLIENTE")->Value();
  if (AbreQuery(kSqlClienteFornecedor, {{"CODIGO_CLIENTE", favorecido}})->IsEmpty())
    Recusa("Atenção! Este cliente não é um fornecedor!");
  return favorecido;
}

// Null both when the category has no row and when its species is empty. EspecieTituloPermitida
// answers false for that Null.
Variant EspecieCategoriaNota(const Variant& Categoria) {
  auto especie = AbreQuery(kSqlEspecieCategoria, {{"SEQUENCIAL_CATEGORIA_ENTRADA", Categoria}});
  return especie->IsEmpty() ? Variant() : especie->Fields(0)->Value();
}

// The user name is trimmed and put in upper case because Oracle compares text case-sensitively by
// default; the permission rows must therefore hold it in upper case to match.
bool EspecieTituloPermitida(const Variant& Especie) {
  return EspeciePermitida(Especie, UpperCase(Trim(UsuarioAtual())));
}

// Null when the company has no materials parameters or no default species in them.
Variant EspeciePadraoEmpresa(const Variant& Empresa) {
  auto materiais = AbreQuery(kSqlParametroMateriais, {{"CODIGO_EMPRESA", Empresa}});
  return materiais->IsEmpty() ? Variant() : materiais->Fields(0)->Value();
}

Variant ComplementoTituloEmpresa(const Variant& Empresa) {
  auto materiais = AbreQuery(kSqlParametroMateriais, {{"CODIGO_EMPRESA", Empresa}});
  return materiais->IsEmpty() ? Variant() : materiais->Fields(1)->Value();
}

// Gives callers outside this file the same numbering that GeraParcelasFreteNotaEntrada uses, since
// NumeroTitulo itself is local to it.
Variant NumeroTituloNotaEntrada(const Variant& SequencialNota, const Variant& Complemento,
                                const Variant& NumeroComplemento) {
  return NumeroTitulo(SequencialNota, Complemento, NumeroComplemento);
}

Variant EmpenhoFornecedor(const Variant& Fornecedor) {
  auto empenho = AbreQuery(kSqlEmpenhoFornecedor, {{"CODIGO_FORNECEDOR", Fornecedor}});
  return empenho->IsEmpty() ? Variant() : empenho->Fields(0)->Value();
}

// Writes one title per row of Parcelas, which must be open with the columns of
// kSqlVerificaTransportadoraNotaEntrada and in NUMERO order, as the last instalment is what
// remains after the others. GERA_TITULO_FRETE_AUTO is not tested here; that is the caller's
// decision. With Restante 1000.00, Retido 50.00 and shares of 30, 30 and 40 percent, the titles
// are 300.00, 300.00 and 350.00, which add up to 950.00.
void GeraParcelasFreteNotaEntrada(TDataSet& Nota, TQuery& Parcelas, double Restante, double Retido,
                                  const Variant& EmpresaLocal, const Variant& Favorecido) {
  TDataSet* n = &Nota;
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  const Variant empresa = n->FieldByName("CODIGO_EMPRESA")->Value();
  // Tested before the transaction opens, ahead of any key drawn or title written. A category
  // without a species fails this test as well.
  if (!EspecieTituloPermitida(
          EspecieCategoriaNota(n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value())))
    Recusa("Espécie de Título não permitida para o usuário! Por favor, verifique!");
  const Variant especiePadrao = EspeciePadraoEmpresa(empresa);
  const Variant complemento = ComplementoTituloEmpresa(empresa);
  const TDateTime entrada = n->FieldByName("DATA_ENTRADA")->AsDateTime();
  TQuery* p = &Parcelas;
  // The shares come from what is left to pay; the retained taxes are not
  // paid to the carrier, so they leave the last instalment whatever the
  // number of instalments, and the titles add up to the note less them.
  const int64_t restanteCentavos = Centavos(Restante);
  const int64_t retidoCentavos = Centavos(Arredonda(2, Retido));
  // Read once, before the loop, because the criterion belongs to the carrier's rule and not to an
  // instalment; the query turns an empty one into 'T'.
  const std::string criterio = p->FieldByName("CRITERIO_APROVACAO_PARCELAS")->AsString();
  // The approval step inside the loop switches replication on and off, which is why the whole
  // transaction runs within this wrapper.
  ComReplicacaoComoEstava([&] {
    // The titles, their costs and the approval belong to one transaction, so that a failure on a
    // later instalment does not leave a note with part of its titles.
    NaTransacao(*DataModule_Library->Database1, [&] {
      int64_t acumulado = 0;
      for (p->First(); !p->Eof(); p->Next()) {
        const Variant numero = p->FieldByName("NUMERO")->Value();
        const Variant ultima = p->FieldByName("ULTIMA_PARCELA")->Value();
        // Without a rule the left join gives a single row with a null NUMERO; it counts as the
        // last one and so takes the full amount.
        const bool ehUltima =
            numero.IsNull() || ultima.IsNull() || ValorOuZero(numero) == ValorOuZero(ultima);
        int64_t parte;
        if (ehUltima) {
          // The last instalment takes what is left instead of its own PERCENTUAL, so it absorbs
          // the rounding of the others. For 100.00 in three parts of 33.33 percent: 10000 - 6666 =
          // 3334 cents, or 33.34, less the retained amount.
          parte = restanteCentavos - acumulado - retidoCentavos;
        } else {
          // The percentage applies to the whole Restante, not to what the earlier instalments
          // left. 30 percent of 1234.56 is 370.368, rounded to 370.37 and held as 37037 cents.
          parte = Centavos(
              Arredonda(2, ValorOuZero(p->FieldByName("PERCENTUAL")->Value()) * Restante / 100));
          acumulado += parte;
        }
        // The key is drawn before the insert because the cost procedure and the approval need it
        // to find the new title.
        const double chave = ProximoSequencial("VORTA_FIN.SQ_TITULO_PAGAR");
        // Asked for inside the loop, once the previous title is inserted; taken outside it, all
        // instalments would share one number.
        const Variant numeroTitulo =
            NumeroTitulo(nota, complemento, n->FieldByName("NUMERO_COMPLEMENTO")->Value());
        // The due date is the entry date plus DIAS_VENCIMENTO, a TDateTime counting in days. The
        // row without a rule has no days, which read as 0, so it falls due on the entry date
        // itself.
        ExecutaSQL(kSqlInsereTituloFrete,
                   {{"SEQUENCIAL_TITULO_PAGAR", Variant(chave)},
                    {"CODIGO_FORNECEDOR", Favorecido},
                    {"CODIGO_EMPRESA", empresa},
                    {"CODIGO_EMPRESA_LOCAL", EmpresaLocal},
                    {"DATA_EMISSAO", Variant(entrada)},
                    {"DATA_VENCIMENTO",
                     Variant(TDateTime(entrada.Value +
                                       ValorOuZero(p->FieldByName("DIAS_VENCIMENTO")->Value())))},
                    {"VALOR", Variant(static_cast<double>(parte) / 100)},
                    {"NUMERO_TITULO", numeroTitulo},
                    {"SEQUENCIAL_ESPECIE_TITULO", especiePadrao},
                    {"SEQUENCIAL_NOTA_ENTRADA", nota},
                    {"CODIGO_INDICE", n->FieldByName("CODIGO_INDICE")->Value()}});
        ExecutaSQL(kSqlCustoTitulo, {{"SEQUENCIAL_NOTA_ENTRADA", nota},
                                     {"SEQUENCIAL_TITULO_PAGAR", Variant(chave)}});
        // Under criterion 'S' just the first of several instalments is approved here. A single
        // instalment (ULTIMA_PARCELA 1) is not, nor is the row without a rule, whose null numbers
        // read as 0.
        if (criterio == "S" && ValorOuZero(numero) == 1 && ValorOuZero(ultima) > 1) {
          HabilitaReplicacao();
          ExecutaSQL(kSqlAprovaPrimeiraParcela, {{"SEQUENCIAL_TITULO_PAGAR", Variant(chave)}});
          DesabilitaReplicacao();
        }
      }
    });
  });
}

// Clears the note of its titles, both those that belong to it and those linked to it. The origin
// decides how: 'A' and 'T' titles are detached and live on, any other is deleted.
void ExcluiTitulosNotaEntrada(const Variant& SequencialNota) {
  NaTransacao(*DataModule_Library->Database1, [&] {
    // The UNION removes duplicates, so a title that both belongs to the note and is linked to it
    // is handled once. Oracle keeps the query's rows as they stood when it was opened, so the
    // deletions below do not disturb the walk.
    auto todos = AbreQuery(kSqlTitulosDaNota, {{"SEQUENCIAL_NOTA_ENTRADA", SequencialNota}});
    for (todos->First(); !todos->Eof(); todos->Next()) {
      const Variant t = todos->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
      const std::string o = todos->FieldByName("ORIGEM")->AsString();
      if (o == "A" || o == "T")
        DesvinculaTituloNotaEntrada(SequencialNota, t);
      else
        ExecutaSQL(kSqlApagaTitulo, {{"SEQUENCIAL_TITULO_PAGAR", t}});
    }
  });
}

// Opens no transaction and leaves the due-date links alone; DesvinculaTituloNotaEntrada calls it
// together with the removal of the link.
void DesvinculaTituloPagar(const Variant& Titulo) {
  ExecutaSQL(kSqlDesvinculaTitulo, {{"SEQUENCIAL_TITULO_PAGAR", Titulo}});
}

// Both steps are needed, since the note's title list draws on the title's own note column and on
// the links: undoing one alone could leave the title listed. ExcluiTitulosNotaEntrada calls this
// with a transaction already open, so NaTransacao must accept being nested.
void DesvinculaTituloNotaEntrada(const Variant& SequencialNota, const Variant& Titulo) {
  NaTransacao(*DataModule_Library->Database1, [&] {
    DesvinculaTituloPagar(Titulo);
    ExecutaSQL(kSqlExcluiVencimentoNota,
               {{"SEQUENCIAL_NOTA_ENTRADA", SequencialNota}, {"SEQUENCIAL_TITULO_PAGAR", Titulo}});
  });
}

// The recalculation is done by the database package, from the note, the tax row and the company;
// nothing is returned, so data already loaded by the caller has to be reread to show its effect.
void AtualizaImpostoTitulosNotaEntrada(const Variant& SequencialNota, const Variant& Tributacao,
                                       const Variant& Empresa) {
  NaTransacao(*DataModule_Library->Database1, [&] {
    ExecutaSQL(kSqlAtualizaImpostoTitulo, {{"p_sequencial_nota_entrada", SequencialNota},
                                           {"p_seq_tributacao_entrada", Tributacao},
                                           {"p_codigo_empresa", Empresa}});
  });
}

// Saves a title held in cached updates together with its automatic cost row. Titulo must be in
// edit or insert state with its key already filled in, as the key is read before anything is
// posted.
void GravaTituloImediatoNotaEntrada(TQuery& Titulo, TDataSet& Nota) {
  const Variant chave = Titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  NaTransacao(*Titulo.Database(), [&] {
    // Post moves the edit into the cache and ApplyUpdates sends it to the database; the cost
    // insert selects from TITULO_PAGAR, so it would find no title if it ran before them.
    Titulo.Post();
    Titulo.ApplyUpdates();
    // The cost row is written only for notes entered on or after the configured date; without that
    // setting, or without an entry date, the title is saved alone. The test for a positive
    // valor_total matters too, because the cost SQL divides by the note's total.
    const Variant desde = ValorConfiguracao("Data_Sistema_Custo_NE");
    if (!desde.IsNull() && !Nota.FieldByName("Data_Entrada")->IsNull() &&
        desde.AsFloat() <= Nota.FieldByName("Data_Entrada")->AsFloat() &&
        ValorOuZero(Nota.FieldByName("valor_total")->Value()) > 0)
      ExecutaSQL(
          kSqlCustoTituloAutomatico,
          {{"ID_CUSTO_TITULO_PAGAR", Variant(ProximoSequencial("VORTA_FIN.SQ_CUSTO_TITULO_PAGAR"))},
           {"SEQUENCIAL_TITULO_PAGAR", chave}});
  });
  // Clears the cache only after the transaction has succeeded; if it fails by an exception, this
  // is not reached and the changes stay pending in the dataset.
  Titulo.CommitUpdates();
}

// Does nothing unless the company's flag is 1; a missing parameter row counts as off. It opens no
// transaction, so the deletion joins whatever the caller has open.
void ExcluiTitulosDifalNotaEntrada(const Variant& SequencialNota, const Variant& Empresa) {
  auto gera = AbreQuery(kSqlGeraTituloDifal, {{"CODIGO_EMPRESA", Empresa}});
  if (gera->IsEmpty() || ValorOuZero(gera->Fields(0)->Value()) != 1) return;
  ExecutaSQL(kSqlExcluiTitulosDifal, {{"SEQUENCIAL_NOTA_ENTRADA", SequencialNota}});
}

namespace {

// Sums the split over all cost objects of one item, identified by note, material and warehouse; an
// item without a split gives 0, not an empty result.
constexpr const char* kSqlRateioItemEntrada = R"sql(
SELECT NVL(SUM(VALOR), 0) TOTAL
  FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO
)sql";

constexpr const char* kSqlObjetoCustoCategoriaEntrada = R"sql(
SELECT NVL(OBJETO_CUSTO_ITEM_NOTA_ENTRADA, 0) OBJETO_CUSTO
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

// Null reads as 0, so an unfilled freight or discount drops out of the sums below.
double ValorDeTitulosNotaEntrada(TDataSet& ds, const char* campo) {
  return ValorOuZero(ds.FieldByName(campo)->Value());
}

}  // namespace

bool DivergenciaRateioItem(TDataSet& n, TDataSet& i) {
  const double valorItem = ValorDeTitulosNotaEntrada(i, "VALOR_TOTAL");
  double base = valorItem;
  // The item's share of the discount comes off only when the note has a discount and its goods and
  // services add up to more than zero; otherwise DESCONTO_NOTA is ignored even if filled.
  if (ValorDeTitulosNotaEntrada(n, "DESCONTOS") > 0 &&
      ValorDeTitulosNotaEntrada(n, "TOTAL_PRODUTOS") +
              ValorDeTitulosNotaEntrada(n, "VALOR_SERVICO") >
          0)
    base = valorItem - ValorDeTitulosNotaEntrada(i, "DESCONTO_NOTA");
  const double esperado = base + ValorDeTitulosNotaEntrada(i, "VALOR_FRETE") +
                          ValorDeTitulosNotaEntrada(i, "DESPESAS_ACESSORIAS");
  const std::string texto =
      valorItem != 0 ? FormatFloat("##,###,###,##0.00", esperado) : std::string();
  const double rateado = ValorOuZero(
      AbreQuery(
          kSqlRateioItemEntrada,
          {{"SEQUENCIAL_NOTA_ENTRADA", n.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
           {"CODIGO_MATERIAL", i.FieldByName("CODIGO_MATERIAL")->Value()},
           {"CODIGO_ALMOXARIFADO", Variant(ValorDeTitulosNotaEntrada(i, "CODIGO_ALMOXARIFADO"))}})
          ->Fields(0)
          ->Value());
  // Both sides go through the same two-decimal format, so differences that vanish in rounding to
  // cents do not count as a divergence.
  return texto != FormatFloat("##,###,###,##0.00", rateado);
}

// Goes through all the items before refusing, so that one message names every divergent material.
// An item is checked when the note's category asks for cost objects or when the item itself is
// marked APLICACAO_DIRETA. The walk moves the cursor of `itens`, so the caller's position is lost.
void VerificaDivergenciaRateioItens(TDataSet& n, TDataSet& itens) {
  if (!itens.Active() || itens.IsEmpty()) return;
  const bool porCategoria =
      ValorOuZero(AbreQuery(kSqlObjetoCustoCategoriaEntrada,
                            {{"SEQUENCIAL_CATEGORIA_ENTRADA",
                              n.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}})
                      ->FieldByName("OBJETO_CUSTO")
                      ->Value()) == 1;
  std::string materiais;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    const bool aplicacaoDireta = ValorDeTitulosNotaEntrada(itens, "APLICACAO_DIRETA") == 1;
    // The flags come first so that the query inside DivergenciaRateioItem runs only for items that
    // need a split.
    if ((porCategoria || aplicacaoDireta) && DivergenciaRateioItem(n, itens)) {
      if (!materiais.empty()) materiais += ",";
      materiais += itens.FieldByName("CODIGO_MATERIAL")->AsString();
    }
  }
  // Placed before the refusal, so the dataset is back on its first row whether or not a divergence
  // was found.
  itens.First();
  if (!Trim(materiais).empty())
    Recusa("Existem os itens (" + materiais +
               ") com divergência de rateio de custo. Necessário ajustar antes de adicionar os "
               "títulos a pagar!",
           mtInformation);
}

}  // namespace vorta
