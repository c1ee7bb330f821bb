// The Multi CTe tab: the CT-e the freight platform returned, and their
// complementary CT-e, that are not finished yet, with the incoming note
// made of each. The clerk turns the current one into a note without seeing
// the mapping screen; every failure goes to the row's error column, never
// to a dialog.
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNovaQuery.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"

namespace vorta {

namespace {

// The two halves of the UNION ALL match by position, so a column added to one needs a counterpart
// in the other, or a NULL as for SEQUENCIAL_ROMANEIO. Suppliers and customers are grouped by the
// digits of their CNPJ, so duplicates don't multiply rows: suppliers 10 and 25 with one CNPJ give
// 10, and a supplier wins over a customer. TRUNC keeps a CT-e issued at 15:00 on the final day,
// and ELIMINAR_FILTRO_DATA = 1 lifts the date range. The TIPO literals are compared by the code
// below, so they must change together.
constexpr const char* kSqlMultiCTE = R"sql(
SELECT /*PRG #1754*/ X.*
  FROM (SELECT 'MultiCTe' TIPO, I.ID_ITEM_MULTICTE, I.SEQUENCIAL_ROMANEIO, I.SEQUENCIAL_PEDIDO,
               I.INTEGRADO, I.PROTOCOLO_INTEGRACAO, I.PROTOCOLO_INTEGRACAO_CARGA, I.TOKEN_NF,
               I.CTE_NUMERO, I.CTE_SERIE, I.CTE_CHAVE_ACESSO, I.CTE_DATA_EMISSAO, I.CTE_SITUACAO,
               I.CTE_XML, I.CTE_LOG_ERROS, I.CTE_FINALIZADO,
               MDE.ID_MDECONSULTARETORNO, MDE.CHAVE, MDE.SITUACAO_NFE SITUACAO, MDE.SERIE, MDE.NNF,
               MDE.CNPJ_EMITENTE CNPJ, MDE.NOME_EMITENTE NOMEEMITENTE, MDE.VALOR_TOTAL VALORTOTAL,
               MDE.DHEMI DTEMISSAO, MDE.HANDLE, MDE.TIPO_CONSULTA ESPECIE,
               DECODE(MDE.XML_DOWNLOAD, 'S', 'Sim', 'Não') XML, MDE.ARQUIVO_XML_INVALIDO,
               MDE.CIENCIAOPERACAO_CONFIRMADA,
               NVL(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE) CODIGO_CLIENTE_FORNECEDOR,
               DECODE(I.CTE_SITUACAO, 'A', 'Autorizada', 'C', 'Cancelada', 'G', 'Denegada',
                      'D', 'Digitação', 'P', 'Processamento', 'R', 'Rejeitada', 'T', 'Transmitida',
                      'V', 'Validada', 'I', 'Incompleta') DESCRICAO_CTE_SITUACAO,
               NE.SEQUENCIAL_NOTA_ENTRADA, NE.SITUACAO SITUACAO_NOTA_ENTRADA,
               NE.NOTA_ENTRADA DOCUMENTO_NOTA_ENTRADA, NE.DATA_EMISSAO EMISSAO_NOTA_ENTRADA,
               NE.SERIE SERIE_NOTA_ENTRADA
          FROM VORTA_VEN.ITEM_MULTICTE I, VORTA_FIS.MDE_CONSULTARETORNO MDE,
               (SELECT VORTA.SO_NUMERO(CGC) CGC, MIN(CODIGO_FORNECEDOR) CODIGO_FORNECEDOR,
                       MIN(RAZAO_SOCIAL) RAZAO_SOCIAL
                  FROM VORTA_MAT.FORNECEDOR GROUP BY VORTA.SO_NUMERO(CGC)) F,
               (SELECT VORTA.SO_NUMERO(CGC) CGC, MIN(CODIGO_CLIENTE) CODIGO_CLIENTE,
                       MIN(RAZAO_SOCIAL) RAZAO_SOCIAL
                  FROM VORTA_FIN.CLIENTE GROUP BY VORTA.SO_NUMERO(CGC)) C,
               VORTA_MAT.NOTA_ENTRADA NE
         WHERE I.CTE_FINALIZADO = 0
           AND MDE.CHAVE (+) = I.CTE_CHAVE_ACESSO
           AND F.CGC (+) = MDE.CNPJ_EMITENTE
           AND C.CGC (+) = MDE.CNPJ_EMITENTE
           AND NE.CHAVE_ACESSO_NFE (+) = I.CTE_CHAVE_ACESSO
           AND ((TRUNC(I.CTE_DATA_EMISSAO) BETWEEN :DATA_INICIAL AND :DATA_FINAL)
             OR :ELIMINAR_FILTRO_DATA = 1)
           /*FILTRO*/
        UNION ALL
        SELECT 'MultiCTe Complementar' TIPO, I.ID_MULTICTE_COMPLEMENTAR ID_ITEM_MULTICTE,
               NULL SEQUENCIAL_ROMANEIO, NULL SEQUENCIAL_PEDIDO, I.INTEGRADO,
               I.PROTOCOLO_INTEGRACAO, NULL PROTOCOLO_INTEGRACAO_CARGA, NULL TOKEN_NF,
               I.CTE_NUMERO, I.CTE_SERIE, I.CTE_CHAVE_ACESSO, I.CTE_DATA_EMISSAO, I.CTE_SITUACAO,
               I.CTE_XML, I.CTE_LOG_ERROS, I.CTE_FINALIZADO,
               MDE.ID_MDECONSULTARETORNO, MDE.CHAVE, MDE.SITUACAO_NFE SITUACAO, MDE.SERIE, MDE.NNF,
               MDE.CNPJ_EMITENTE CNPJ, MDE.NOME_EMITENTE NOMEEMITENTE, MDE.VALOR_TOTAL VALORTOTAL,
               MDE.DHEMI DTEMISSAO, MDE.HANDLE, MDE.TIPO_CONSULTA ESPECIE,
               DECODE(MDE.XML_DOWNLOAD, 'S', 'Sim', 'Não') XML, MDE.ARQUIVO_XML_INVALIDO,
               MDE.CIENCIAOPERACAO_CONFIRMADA,
               NVL(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE) CODIGO_CLIENTE_FORNECEDOR,
               DECODE(I.CTE_SITUACAO, 'A', 'Autorizada', 'C', 'Cancelada', 'G', 'Denegada',
                      'D', 'Digitação', 'P', 'Processamento', 'R', 'Rejeitada', 'T', 'Transmitida',
                      'V', 'Validada', 'I', 'Incompleta') DESCRICAO_CTE_SITUACAO,
               NE.SEQUENCIAL_NOTA_ENTRADA, NE.SITUACAO SITUACAO_NOTA_ENTRADA,
               NE.NOTA_ENTRADA DOCUMENTO_NOTA_ENTRADA, NE.DATA_EMISSAO EMISSAO_NOTA_ENTRADA,
               NE.SERIE SERIE_NOTA_ENTRADA
          FROM VORTA_VEN.MULTICTE_COMPLEMENTAR I, VORTA_FIS.MDE_CONSULTARETORNO MDE,
               (SELECT VORTA.SO_NUMERO(CGC) CGC, MIN(CODIGO_FORNECEDOR) CODIGO_FORNECEDOR,
                       MIN(RAZAO_SOCIAL) RAZAO_SOCIAL
                  FROM VORTA_MAT.FORNECEDOR GROUP BY VORTA.SO_NUMERO(CGC)) F,
               (SELECT VORTA.SO_NUMERO(CGC) CGC, MIN(CODIGO_CLIENTE) CODIGO_CLIENTE,
                       MIN(RAZAO_SOCIAL) RAZAO_SOCIAL
                  FROM VORTA_FIN.CLIENTE GROUP BY VORTA.SO_NUMERO(CGC)) C,
               VORTA_MAT.NOTA_ENTRADA NE
         WHERE I.CTE_FINALIZADO = 0
           AND MDE.CHAVE = I.CTE_CHAVE_ACESSO
           AND F.CGC (+) = MDE.CNPJ_EMITENTE
           AND C.CGC (+) = MDE.CNPJ_EMITENTE
           AND NE.CHAVE_ACESSO_NFE (+) = I.CTE_CHAVE_ACESSO
           AND ((TRUNC(I.CTE_DATA_EMISSAO) BETWEEN :DATA_INICIAL AND :DATA_FINAL)
             OR :ELIMINAR_FILTRO_DATA = 1)
           /*FILTRO*/) X
 ORDER BY X.ID_ITEM_MULTICTE DESC
)sql";

// A company's Multi CT-e settings; found only when the parameters and their
// account belong to the company or to its head office.
constexpr const char* kSqlParametroMultiCte = R"sql(
SELECT NVL(P.MULTICTE_CATEGORIA, 0) MULTICTE_CATEGORIA,
       NVL(P.MULTICTE_COMP_CATEGORIA, 0) MULTICTE_COMP_CATEGORIA,
       NVL(P.MULTICTE_CONTA_CONTABIL, 0) MULTICTE_CONTA_CONTABIL,
       NVL(P.MULTICTE_OBJETO_CUSTO, 0) MULTICTE_OBJETO_CUSTO,
       CC.DESCRICAO DESCR_CONTA_CONTABIL_MC, O.DESCRICAO DESCR_OBJETO_CUSTO_MC,
       NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO, CC.CONTA
  FROM VORTA_VEN.PARAMETROS P, VORTA_GER.OBJETO_CUSTO O, VORTA_FIS.CONTA_CONTABIL CC
 WHERE (P.CODIGO_EMPRESA = :CODIGO_EMPRESA
     OR P.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL FI
                              WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
   AND O.CODIGO_OBJETO_CUSTO (+) = P.MULTICTE_OBJETO_CUSTO
   AND CC.CODIGO_CONTA_CONTABIL = P.MULTICTE_CONTA_CONTABIL
   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
     OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL FI
                               WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
)sql";

// Every item that carries the protocol receives the message, since the protocol is the only
// condition.
constexpr const char* kSqlLogErroItem = R"sql(
UPDATE VORTA_VEN.ITEM_MULTICTE
   SET CTE_LOG_ERROS = :CTE_LOG_ERROS
 WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO
)sql";

// Uses the same bind names as the statement above, which lets GravaLogErroMultiCTE fill either one
// with the same lines.
constexpr const char* kSqlLogErroComplementar = R"sql(
UPDATE VORTA_VEN.MULTICTE_COMPLEMENTAR
   SET CTE_LOG_ERROS = :CTE_LOG_ERROS
 WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO
)sql";

// Why an import stopped, written to the row instead of a dialog.
class ParadaMultiCTe : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace

// Must run before the other methods here, which use these datasets without testing the pointers.
void TF_Nota_Entrada_Novo::CriaDatasetsMultiCTe() {
  Q_MultiCTE = QueryDaTela(this, "Q_MultiCTE", kSqlMultiCTE);
  // Edits made through this dataset are held in memory until applied. The error column does not
  // depend on that, as it is written by a query of its own.
  Q_MultiCTE->CachedUpdates = true;
  DS_MultiCTE = FonteDe(this, "DS_MultiCTE", Q_MultiCTE);
  Q_ParametroMultiCte = QueryDaTela(this, "Q_ParametroMultiCte", kSqlParametroMultiCte);
}

// Picks the table from the TIPO of the current row, so the protocol passed in must belong to that
// row and the grid must not move between reading one and calling this. With the query closed or
// empty it falls back to the item table.
void TF_Nota_Entrada_Novo::GravaLogErroMultiCTE(const Variant& protocolo,
                                                const std::string& mensagem) {
  const bool complementar =
      Q_MultiCTE->Active() && !Q_MultiCTE->IsEmpty() &&
      UpperCase(Q_MultiCTE->FieldByName("TIPO")->AsString()) == "MULTICTE COMPLEMENTAR";
  auto q = NovaQuery(complementar ? kSqlLogErroComplementar : kSqlLogErroItem);
  // The type is set before the value because a null value carries none. An empty message is stored
  // as null, which is how an old error is cleared.
  q->ParamByName("CTE_LOG_ERROS").SetDataType(ftString);
  q->ParamByName("CTE_LOG_ERROS").SetValue(mensagem.empty() ? Variant() : Variant(mensagem));
  q->ParamByName("PROTOCOLO_INTEGRACAO").SetValue(protocolo);
  q->ExecSQL();
}

// Stands in as the application's exception handler while GeraNotaEntradaMultiCTe runs. It has no
// protocol of its own, so it takes the one of the current row and drops the error when there is no
// row.
void TF_Nota_Entrada_Novo::NotificarErroMultiCTE(TObject*, const std::exception& E) {
  if (!Q_MultiCTE->Active() || Q_MultiCTE->IsEmpty()) return;
  GravaLogErroMultiCTE(Q_MultiCTE->FieldByName("PROTOCOLO_INTEGRACAO")->Value(), E.what());
}

// Checks the settings in turn and then generates the note. A check that fails throws
// ParadaMultiCTe, which the catch below turns into the row's message, so a new check needs nothing
// more than a throw.
void TF_Nota_Entrada_Novo::btnImportarMultiCTEClick(TObject*) {
  if (!Q_MultiCTE->Active() || Q_MultiCTE->IsEmpty()) return;
  // Read before the try so that the catch can still name the row.
  const Variant protocolo = Q_MultiCTE->FieldByName("PROTOCOLO_INTEGRACAO")->Value();
  try {
    // Clears the message of an earlier attempt first, so whatever the column holds afterwards
    // comes from this run.
    GravaLogErroMultiCTE(protocolo, "");
    if (ValorConfiguracao("INICIO_IMPOSTO_ENTRADA_AUTO").IsNull())
      throw ParadaMultiCTe(
          "É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi "
          "Cte");
    // Both sides lose their time of day, so the activation day itself is accepted: a CT-e issued
    // at 08:00 passes even when the rules were activated at 14:00 that day. Without this it would
    // be refused.
    const double emissao = DateOf(Q_MultiCTE->FieldByName("CTE_DATA_EMISSAO")->AsDateTime());
    const double inicio = DateOf(ValorConfiguracao("INICIO_IMPOSTO_ENTRADA_AUTO").AsDateTime());
    if (emissao < inicio)
      throw ParadaMultiCTe(
          "Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático");
    // The dataset is left open on purpose: GeraNotaEntradaMultiCTe hands it to the mapping screen
    // later in this same click.
    Q_ParametroMultiCte->Close();
    Q_ParametroMultiCte->ParamByName("CODIGO_EMPRESA").SetValue(EmpresaSelecionada());
    Q_ParametroMultiCte->Open();
    const bool complementar =
        UpperCase(Q_MultiCTE->FieldByName("TIPO")->AsString()) == "MULTICTE COMPLEMENTAR";
    // Complementary CT-e have a category of their own. Zero stands both for a company without a
    // settings row and for a category left null, which the SQL turns into 0, so a single test
    // below covers the two cases.
    id_categoria_MultiCTe =
        Q_ParametroMultiCte->IsEmpty()
            ? 0
            : ValorOuZero(
                  Q_ParametroMultiCte
                      ->FieldByName(complementar ? "MULTICTE_COMP_CATEGORIA" : "MULTICTE_CATEGORIA")
                      ->Value());
    if (id_categoria_MultiCTe == 0)
      throw ParadaMultiCTe(
          "Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi "
          "Cte!\rVerifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria "
          "CTe\".");
    // Centres the panel on the form: with a width of 1000 and a panel of 300, Left is 500 - 150 =
    // 350.
    pnlGerandoNota->Left = Width / 2 - pnlGerandoNota->Width / 2;
    pnlGerandoNota->Top = Height / 2 - pnlGerandoNota->Height / 2;
    pnlGerandoNota->Show();
    // Hides the panel on an exception too; the guard runs while the stack unwinds, before the
    // catch writes the message.
    ScopeExit esconde([this] { pnlGerandoNota->Hide(); });
    GeraNotaEntradaMultiCTe(Variant(EmpresaSelecionada()),
                            Q_MultiCTE->FieldByName("CTE_CHAVE_ACESSO")->AsString(),
                            Q_MultiCTE->FieldByName("NNF")->AsString());
  } catch (const Exception& e) {
    // Not rethrown, so the click goes on to the search below after a failure as well as after a
    // success.
    GravaLogErroMultiCTE(protocolo, e.Message());
  }
  btnLocalizaClick(btnImportarMultiCTE);
}

// Reports failure in two ways. Problems with the XML are logged here and end in a plain return,
// while later ones are thrown for btnImportarMultiCTEClick to log. A caller therefore can't take a
// normal return as proof that a note was made. The row must be current, and Q_ParametroMultiCte
// and id_categoria_MultiCTe already filled.
void TF_Nota_Entrada_Novo::GeraNotaEntradaMultiCTe(const Variant& empresa, const std::string& chave,
                                                   const std::string&) {
  Q_ParametrosEDoc->Close();
  Q_ParametrosEDoc->Open();
  codEmpresa = empresa;
  const Variant protocolo = Q_MultiCTE->FieldByName("PROTOCOLO_INTEGRACAO")->Value();
  // Declared outside the try because the layout is tested again after it: 3.00 and 4.00 both pass
  // the first test, and the second stops 4.00, which leaves 3.00 for the mapping screen.
  std::string versao;
  try {
    // A missing XML is an expected case, so it gets its own message with the access key instead of
    // failing in the parser.
    if (Q_MultiCTE->FieldByName("CTE_XML")->IsNull()) {
      GravaLogErroMultiCTE(
          protocolo, "Erro ao importar XML do CTe: Chave de Acesso: " + chave + " não encontrada!");
      return;
    }
    const std::string xml = Q_MultiCTE->FieldByName("CTE_XML")->AsString();
    RetornaVersaoXML(xml, "CTE", versao);
    if (versao != "4.00" && versao != "3.00") {
      AdicionaMensagem(
          "Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!", clRed);
      Abort();
    }
  } catch (const Exception& e) {
    // Logs and returns instead of rethrowing, because the caller's catch would overwrite this text
    // with one that lacks the access key.
    GravaLogErroMultiCTE(protocolo,
                         "Erro ao importar XML: " + e.Message() + " - Chave de Acesso: " + chave);
    return;
  }
  // Application errors of the generation belong to the row, not to a dialog.
  TExceptionEvent anterior = Application().OnException;
  Application().OnException = [this](TObject* s, const std::exception& e) {
    NotificarErroMultiCTE(s, e);
  };
  // The three guards of this method run in reverse order: the mapping screen is freed, the import
  // flag is cleared, and the previous handler comes back last. The handler is also restored when
  // the 4.00 test just below throws.
  ScopeExit devolve([&] { Application().OnException = anterior; });
  // The mapping screen of the freight platform's import reads CT-e 3.00;
  // a CT-e of layout 4.00 is named rather than sent down a path that
  // cannot take it.
  if (versao == "4.00")
    throw ParadaMultiCTe(
        "O layout 4.00 do CTe não é suportado na importação do Multi CTe! Chave de "
        "Acesso: " +
        chave);
  // Raised before the mapping screen is created and lowered after it is freed, so the flag holds
  // for the screen's whole life. It is shared state rather than a capture of this form, and left
  // on it would also mark imports that don't come from this tab.
  ImportacaoMultiCTe = true;
  ScopeExit limpa([] { ImportacaoMultiCTe = false; });
  const std::string uf =
      Q_ParametrosEDoc->IsEmpty() ? std::string() : Q_ParametrosEDoc->FieldByName("UF")->AsString();
  // The screen is created and used without being shown from here. It belongs to this method, which
  // frees it through the guard below even when the import throws.
  auto* f = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaParaDocumento(
      this, Q_MultiCTE->FieldByName("CTE_XML")->AsString(), "CTE", ValorOuZero(empresa), uf, chave);
  ScopeExit libera([f] { f->Free(); });
  // The settings go in before the import starts, and the dataset must still be open from the
  // caller's query.
  f->TomaParametrosMultiCte(*Q_ParametroMultiCte);
  // The emission date is passed without its time of day, together with the category chosen by the
  // caller for this type of CT-e.
  f->ImportaSilenciosamente(
      TDateTime(DateOf(Q_MultiCTE->FieldByName("CTE_DATA_EMISSAO")->AsDateTime())),
      id_categoria_MultiCTe);
}

// Finds the current CT-e on another tab by borrowing the search controls: it fills in the access
// key, runs the ordinary search and gives the user's own search back.
void TF_Nota_Entrada_Novo::btnPosicinarInconcistenciaClick(TObject*) {
  if (!Q_MultiCTE->Active() || Q_MultiCTE->IsEmpty()) return;
  const int campo = ComboCampo->ItemIndex();
  const int operador = ComboOperador->ItemIndex();
  const std::string texto = Word_Search->Text();
  // Restores the three controls on every way out, so a search that raises an error doesn't leave
  // the user with the key in the search box. The guard is set before the first control is changed.
  ScopeExit devolve([&] {
    ComboCampo->SetItemIndex(campo);
    ComboOperador->SetItemIndex(operador);
    Word_Search->SetText(texto);
  });
  // Both indexes depend on the order of the entries in the combo boxes, so reordering either list
  // changes this search without any error.
  ComboCampo->SetItemIndex(1);
  ComboOperador->SetItemIndex(3);
  Word_Search->SetText(Q_MultiCTE->FieldByName("CTE_CHAVE_ACESSO")->AsString());
  // These two values are copied before the page changes and the search runs, so the decision below
  // rests on the row the user was on.
  const bool semNota = Q_MultiCTE->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull();
  const std::string situacao = Q_MultiCTE->FieldByName("SITUACAO_NOTA_ENTRADA")->AsString();
  // A CT-e without a note is looked up on the XML import tab, one with a note on the notes tab.
  // The page is switched first so that the search starts with the target tab active.
  pgPrincipal->SetActivePage(semNota ? tsImportacaoXML : tsNotasEntrada);
  btnLocalizaClick(btnPosicinarInconcistencia);
  // Editing opens just for situations "A" and "D", and when the search returned a row. A note in
  // situation "C", for example, is located but not opened.
  if (!semNota && (situacao == "A" || situacao == "D") && Q_Nota_Entrada->Active() &&
      !Q_Nota_Entrada->IsEmpty())
    B_Altera->Click();
}

void TF_Nota_Entrada_Novo::view_MultiCTEDblClick(TObject*) { btnPosicinarInconcistencia->Click(); }

}  // namespace vorta
