// The searches behind the button columns of the mapping grid and of the
// cost distribution: the plant's material, CFOP, tax situations, warehouse
// and unit, a title's supplier, and a share's account and cost object.
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "incoming/RotinasDistribuicaoCusto.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The search reads its filter from VORTA.CLAUSULA_IN: the share's account
// never reaches its text.
constexpr int kChaveContaRateio = 97;

// The listed orders' materials first (key 0), then every active one.
constexpr const char* kSqlMateriaisDasOrdens = R"sql(
SELECT * FROM (
  SELECT M.CODIGO_MATERIAL "Código", M.NOME "Descrição",
         SUBSTR(I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA, 1, 15) "Ordem Compra"
    FROM VORTA.CLAUSULA_IN C, VORTA_MAT.ITEM_COMPRA I, VORTA_MAT.MATERIAL M
   WHERE C.CHAVE = 0
     AND I.NUMERO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, INSTR(C.CARACTER, '/') + 1))
     AND I.ANO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, 1, INSTR(C.CARACTER, '/') - 1))
     AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
     AND M.SITUACAO = 'D'
  UNION ALL
  SELECT M.CODIGO_MATERIAL, M.NOME, NULL
    FROM VORTA_MAT.V_MATERIAL M
   WHERE M.SITUACAO = 'D')
 ORDER BY CASE WHEN "Ordem Compra" IS NULL THEN 1 ELSE 0 END, "Ordem Compra", "Código"
)sql";

// %DIGITO% is replaced in the text itself by verificaRegraCFOP, not bound as a parameter; only
// '1', '2' or '3' ever goes in.
constexpr const char* kSqlCfopRestritoPesquisas = R"sql(
SELECT CODIGO_NATUREZA_OPERACAO "Código", NOME "Descrição"
  FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'E'
   AND SUBSTR(CODIGO_NATUREZA_OPERACAO, 1, 1) = '%DIGITO%'
 ORDER BY CODIGO_NATUREZA_OPERACAO
)sql";

// Selecting from DUAL gives exactly one row even when the supplier or the company isn't found, so
// TipoNaturezaOperacao reads both states without testing for an empty result.
constexpr const char* kSqlUFs = R"sql(
SELECT (SELECT F.UF FROM VORTA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR) UF_FORNECEDOR,
       (SELECT E.UF FROM VORTA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA) UF_EMPRESA
  FROM DUAL
)sql";

// The user's active cost objects; only the account's own when it ties
// more than one (listed under key 97).
constexpr const char* kSqlObjetosRateio = R"sql(
SELECT O.CODIGO_OBJETO_CUSTO "Código", O.DESCRICAO "Descrição"
  FROM VORTA_GER.OBJETO_CUSTO O, VORTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF, VORTA_RH.FUNCIONARIO FU
 WHERE O.ATIVO = 1
   AND OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
   AND FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO
   AND FU.USERNAME = USER
   AND (NOT EXISTS (SELECT 1 FROM VORTA.CLAUSULA_IN K WHERE K.CHAVE = 97)
        OR EXISTS (SELECT 1 FROM VORTA.CLAUSULA_IN K, VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
                    WHERE K.CHAVE = 97
                      AND CO.CODIGO_CONTA_CONTABIL = K.NUMERO
                      AND CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO))
 ORDER BY 1
)sql";

}  // namespace

// A null result becomes the empty text, which the button handlers below take as "nothing chosen"
// and leave the row as it was.
std::string TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::abrePesquisa(const std::string& Sql) {
  const Variant escolha = F_PesquisaGlobal5->Open(Sql, 1, "", pgWordSearch, 3, 2);
  return escolha.IsNull() ? std::string() : escolha.AsString();
}

// Sets ExisteRegraNFE and SQLRegraCFOPNFE as a pair from the current row's CfopDe. Both describe
// that row only, so retornaPesquisa calls this again before each CFOP search.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::verificaRegraCFOP() {
  // The supplier's CFOP leaving the state asks for the matching entry one.
  const std::string de = Trim(RxMemoryData->FieldByName("CfopDe")->AsString());
  // An empty CfopDe gives 0, which matches none of the digits below and so means no rule.
  const char digito = de.empty() ? 0 : de[0];
  ExisteRegraNFE = digito == '5' || digito == '6' || digito == '7';
  // Cleared first, so a row without a rule doesn't keep the query of the row before it.
  SQLRegraCFOPNFE.clear();
  // The character moves down by four: '5' becomes '1', '6' becomes '2' and '7' becomes '3'. A
  // CfopDe of 6102 therefore lists the entry CFOPs that begin with 2.
  if (ExisteRegraNFE)
    SQLRegraCFOPNFE = StringReplace(kSqlCfopRestritoPesquisas, "%DIGITO%",
                                    std::string(1, static_cast<char>(digito - 4)), true, false);
}

// Compares the supplier's state with the company's: SP and SP give "DE", MG and SP give "FE".
std::string TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TipoNaturezaOperacao() {
  auto q = AbreQuery(kSqlUFs, {{"CODIGO_FORNECEDOR", Variant(codFornec)},
                               {"CODIGO_EMPRESA", Variant(CodigoEmpresa)}});
  return q->FieldByName("UF_FORNECEDOR")->AsString() == q->FieldByName("UF_EMPRESA")->AsString()
             ? "DE"
             : "FE";
}

// Runs the search numbered Tipo and returns the chosen code, or the empty text when nothing was
// chosen or the number is unknown. Searches 0 to 7 take their context from the current grid row,
// while 8 and 9 read the current row of the cost distribution.
std::string TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::retornaPesquisa(int Tipo) {
  TPesquisaMapeamento c;
  c.Empresa = CodigoEmpresa;
  c.Fornecedor = codFornec;
  // -1 stands for "no material": the grid is empty, or ProdutoPara doesn't hold a number.
  c.Material = RxMemoryData->IsEmpty()
                   ? -1
                   : StrToFloatDef(Trim(RxMemoryData->FieldByName("ProdutoPara")->AsString()), -1);
  switch (Tipo) {
    case 0:
      // Without orders in the memo the shared search is enough. With them, the query reads each
      // order as year/number under key 0 of VORTA.CLAUSULA_IN, splitting 2023/451 into 2023 and
      // 451, so the list has to be written before the search opens.
      if (!temOrdensNoMemo()) return PesquisaMapeamentoXML(0, c);
      ListaOrdensNaClausula();
      return abrePesquisa(kSqlMateriaisDasOrdens);
    case 1:
      verificaRegraCFOP();
      if (ExisteRegraNFE) return abrePesquisa(SQLRegraCFOPNFE);
      // The two states are compared only when CfopDe didn't settle the direction by its first
      // digit.
      c.DentroDoEstado = TipoNaturezaOperacao() == "DE";
      return PesquisaMapeamentoXML(1, c);
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
      return PesquisaMapeamentoXML(Tipo, c);
    case 8:
      // The share's own material, not the grid row's.
      c.Material =
          StrToFloatDef(Trim(RxMDistribuicaoCusto->FieldByName("ProdutoPara")->AsString()), -1);
      return PesquisaMapeamentoXML(8, c);
    case 9: {
      const TDadosContaEmpenho conta = DadosContaEmpenho(
          ValorOuZero(RxMDistribuicaoCusto->FieldByName("CodigoContaContabil")->Value()),
          CodigoEmpresa);
      // Rows left under this key by an earlier search would narrow this one to the wrong account.
      // With the key empty, the query's NOT EXISTS branch lists all the user's active cost
      // objects, as happens for an account with none or one; with two or more, the account is
      // inserted and only its own objects remain.
      LimpaClausulaIn(kChaveContaRateio);
      if (conta.PossuiObjetoCusto > 1)
        InsereClausulaIn(kChaveContaRateio, conta.CodigoContaContabil);
      return abrePesquisa(kSqlObjetosRateio);
    }
    default:
      return {};
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ProdutoParaButtonClick(TObject*) {
  if (RxMemoryData->IsEmpty()) return;
  // Runs before the search opens, so it takes effect even if the clerk then chooses nothing.
  FechaDistribuicaoAberta();
  const std::string codigo = retornaPesquisa(0);
  if (codigo.empty()) return;
  MaterialEscolhido(codigo);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::SituacaoButtonClick(const std::string& Coluna) {
  // Under the automatic incoming tax the rules decide these codes.
  if (vImpostoEntradaAutomatico || RxMemoryData->IsEmpty()) return;
  // The column name must match exactly; any name other than these three falls to search 4.
  const int tipo = Coluna == "CfopPara"   ? 1
                   : Coluna == "IcmsPara" ? 2
                   : Coluna == "IpiPara"  ? 3
                                          : 4;
  const std::string codigo = retornaPesquisa(tipo);
  if (codigo.empty()) return;
  AtribuiPara(Coluna, codigo);
  RxMemoryData->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FornecedorTituloButtonClick(TObject*) {
  if (RxMTitulos->IsEmpty()) return;
  const std::string codigo = retornaPesquisa(6);
  if (codigo.empty()) return;
  RxMTitulos->Edit();
  RxMTitulos->FieldByName("Fornecedor")->SetAsString(codigo);
  // Called while the title is still in edit, so it works on the new supplier code before the row
  // is posted.
  RxMTitulosfornecedorChange();
  RxMTitulos->Post();
}

// Puts the chosen code in Campo of the current row. Only UnidadeMaterial is posted here and goes
// on to the conversion factor.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::PesquisaColunaLinha(const std::string& Campo,
                                                                   int Tipo) {
  TMemTable* r = RxMemoryData;
  if (r->IsEmpty()) return;
  const std::string codigo = retornaPesquisa(Tipo);
  if (codigo.empty()) return;
  // A row already being edited or inserted goes on as it is, with the values typed so far.
  if (r->State() == dsBrowse) r->Edit();
  r->FieldByName(Campo)->SetAsString(codigo);
  if (Campo != "UnidadeMaterial") return;  // the warehouse stays in edit
  // Taken before the Post, while the row being edited is surely the current one; a row without a
  // material has no factor to update.
  const std::string material = Trim(r->FieldByName("ProdutoPara")->AsString());
  r->Post();
  if (!material.empty()) AtualizaFatorConversao(material, codigo);
}

// The counterpart of PesquisaColunaLinha for the cost distribution. It doesn't post the row
// itself: the code goes into Campo and DistribuicaoCodigoChange then handles the change for that
// column.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::PesquisaDistribuicao(const std::string& Campo,
                                                                    int Tipo) {
  TMemTable* d = RxMDistribuicaoCusto;
  if (d->IsEmpty()) return;
  const std::string codigo = retornaPesquisa(Tipo);
  if (codigo.empty()) return;
  if (d->State() == dsBrowse) d->Edit();
  d->FieldByName(Campo)->SetAsString(codigo);
  DistribuicaoCodigoChange(Campo);
}

}  // namespace vorta
