/*
 * Gives one collection instruction to many receivable titles at once. A search composes the SQL of
 * the titles list, the add copies the chosen rows into the in-memory Q_Instrucao, and the
 * confirmation writes those rows in one transaction. The pending rows, their keys in pendentes_
 * and their sum in valor_total must change together, since Montar_SQL_Titulo leaves the pending
 * keys out of the list. In return mode, entered through UsaTitulosDevolucao before the form is
 * shown, the caller's select replaces the search, the rebate is computed per title, and closing
 * weighs the instructions given against the return's value.
 */
#include "finance/receivables/U_Instrucao_Titulo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "frame/BotoesToolBar.h"
#include "frame/C_EntryGrid2.h"
#include "frame/C_FiltroGlobal.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasOperadorPesquisa.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// The destructor clears this pointer only while it still points to the form being destroyed, so
// destroying a second instance does not cut off the first.
TF_Instrucao_Titulo* F_Instrucao_Titulo = nullptr;

namespace {

// The open titles of the chosen company (0: all).
constexpr const char* kSqlTitulos = R"sql(
SELECT /*PRG #4052*/ T.SEQUENCIAL_TITULO_RECEBER "Chave", T.NUMERO_TITULO "Numero", T.CODIGO_EMPRESA "Codigo Empresa",
       T.CODIGO_ESPECIE "Especie", SUBSTR(C.RAZAO_SOCIAL, 1, 40) "Favorecido", T.DATA_VENCIMENTO "Vencimento",
       T.VALOR "Valor", T.CODIGO_CLIENTE "Codigo Cliente", T.DATA_EMISSAO "Data Emissão", T.ORIGEM "Origem",
       T.CODIGO_BANCO "Codigo Banco", T.ABATIMENTO, T.NUMERO_TITULO_BANCO, T.SEQUENCIAL_BORDERO "Borderô",
       VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO
  FROM VORTA_FIN.V_TITULO_RECEBER T, VORTA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE (+) = T.CODIGO_CLIENTE
   AND T.DATA_BAIXA IS NULL
   AND T.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, T.CODIGO_EMPRESA, :EMPRESA)
   AND (:LOCAL = 0 OR T.CODIGO_EMPRESA_LOCAL = :LOCAL)
   AND T.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM VORTA.EMPRESAS_PERMITIDAS P)
)sql";

// The period variants of the titles select.
constexpr const char* kSqlFiltroVencimento = R"sql(
   AND T.DATA_VENCIMENTO BETWEEN :DATA_INICIAL AND :DATA_FINAL
)sql";

// Like the due date variant, this begins with AND because TextoBase appends it to a select that
// ends inside its WHERE clause. A change to the end of kSqlTitulos, such as an ORDER BY, would
// break both.
constexpr const char* kSqlFiltroEmissao = R"sql(
   AND T.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL
)sql";

// The closed-folder titles: open titles of an order on a shipment whose
// folder is closed, of a species sent in the collection remittance and a
// collection species of the bank, that no instruction sent to the bank has
// reached yet.
constexpr const char* kSqlTitulosPastaFechada = R"sql(
SELECT /*PRG #4052*/ T.SEQUENCIAL_TITULO_RECEBER "Chave", T.NUMERO_TITULO "Numero", T.CODIGO_EMPRESA "Codigo Empresa",
       T.CODIGO_ESPECIE "Especie", SUBSTR(C.RAZAO_SOCIAL, 1, 40) "Favorecido", T.DATA_VENCIMENTO "Vencimento",
       T.VALOR "Valor", T.CODIGO_CLIENTE "Codigo Cliente", T.DATA_EMISSAO "Data Emissão", T.ORIGEM "Origem",
       T.CODIGO_BANCO "Codigo Banco", T.ABATIMENTO, T.NUMERO_TITULO_BANCO, T.SEQUENCIAL_BORDERO "Borderô",
       VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO
  FROM VORTA_FIN.V_TITULO_RECEBER T, VORTA_FIN.CLIENTE C, VORTA_FIN.ESPECIE_TITULO E,
       VORTA_FIN.ESPECIE_COBRANCA EC
 WHERE C.CODIGO_CLIENTE (+) = T.CODIGO_CLIENTE
   AND T.DATA_BAIXA IS NULL
   AND T.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, T.CODIGO_EMPRESA, :EMPRESA)
   AND (:LOCAL = 0 OR T.CODIGO_EMPRESA_LOCAL = :LOCAL)
   AND T.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM VORTA.EMPRESAS_PERMITIDAS P)
   AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
   AND E.REMESSA_BANCARIA = 1
   AND EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
   AND EC.TIPO = 'CO'
   AND EXISTS (SELECT 1 FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, VORTA_VEN.ITEM_ROMANEIO IR,
                            VORTA_VEN.ROMANEIO R
                WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
                  AND IR.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO
                  AND R.SEQUENCIAL_ROMANEIO = IR.SEQUENCIAL_ROMANEIO
                  AND R.DATA_BAIXA IS NOT NULL)
   AND NOT EXISTS (SELECT 1 FROM VORTA_FIN.INSTRUCAO_TITULO IT, VORTA_FIN.INSTRUCAO_COBRANCA IC
                    WHERE IT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
                      AND IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA
                      AND IC.GERA_REMESSA = 1)
)sql";

// Fits only kSqlTitulosPastaFechada, where the alias E stands for the title species. The plain
// titles select has no such alias, so TextoBase appends this in the closed-folder case alone.
constexpr const char* kSqlFiltroEspecieTitulo = R"sql(
   AND E.CODIGO_ESPECIE = :CODIGO_ESPECIE
)sql";

// Shows the name beside a typed species code. No row just leaves the label empty.
constexpr const char* kSqlEspecieTitulo = R"sql(
SELECT /*PRG #4052*/ DESCRICAO FROM VORTA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :CODIGO_ESPECIE
)sql";

// The code is the second column here, and the caller asks PesquisaPalavra for column 2. Reordering
// the columns means changing that number as well.
constexpr const char* kSqlPesquisaEspecieTitulo = R"sql(
SELECT /*PRG #4052*/ DESCRICAO "Descrição", CODIGO_ESPECIE "Código"
  FROM VORTA_FIN.ESPECIE_TITULO
 WHERE DESCRICAO LIKE :wordsearch
 ORDER BY DESCRICAO
)sql";

// The highest instruction code the company lets be given, when it limits them.
constexpr const char* kSqlLimiteInstrucao = R"sql(
SELECT /*PRG #4052*/ CODIGO_INSTRUCAO_COBRANCA FROM VORTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Checks a typed local company and gives its name. No row makes EdtEmpresaLocalExit stop the clerk
// in the field.
constexpr const char* kSqlEmpresaLocal = R"sql(
SELECT /*PRG #4052*/ RAZAO_SOCIAL FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Here the code comes first, so the caller asks PesquisaPalavra for column 1.
constexpr const char* kSqlPesquisaEmpresaLocal = R"sql(
SELECT /*PRG #4052*/ CODIGO_EMPRESA "Código", RAZAO_SOCIAL "Razão Social"
  FROM VORTA_FIS.EMPRESA
 WHERE RAZAO_SOCIAL LIKE :wordsearch
 ORDER BY CODIGO_EMPRESA
)sql";

// The accounts of the species' bank that belong to the local company or to
// a company the local company is a branch of; a typed number and a chosen
// key narrow them when given.
constexpr const char* kSqlContasEspecie = R"sql(
SELECT /*PRG #4052*/ C.NUMERO_CONTA "Número", C.NOME "Descrição", C.CODIGO_BANCO "Banco", B.NOME "Nome Banco",
       A.CODIGO_AGENCIA "Agência", A.NOME "Nome Agência", C.SEQUENCIAL_CONTA_CORRENTE "Chave"
  FROM VORTA_FIN.CONTA_CORRENTE C, VORTA_FIN.BANCO B, VORTA_FIN.AGENCIA A
 WHERE C.CODIGO_BANCO = :CODIGO_BANCO
   AND B.CODIGO_BANCO = C.CODIGO_BANCO
   AND A.SEQUENCIAL_AGENCIA (+) = C.SEQUENCIAL_AGENCIA
   AND (C.CODIGO_EMPRESA = :EMPRESA_LOCAL
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA_LOCAL))
   AND (:NUMERO_CONTA IS NULL OR TO_CHAR(C.NUMERO_CONTA) = :NUMERO_CONTA)
   AND (:CHAVE = 0 OR C.SEQUENCIAL_CONTA_CORRENTE = :CHAVE)
 ORDER BY C.CODIGO_BANCO, C.NUMERO_CONTA
)sql";

constexpr const char* kSqlTipo = R"sql(
SELECT /*PRG #4052*/ DESCRICAO, CAMPO_MODIFICACAO, COMPLEMENTO, TIPO_COMPLEMENTO,
       VORTA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) PERMISSAO_USUARIO
  FROM VORTA_FIN.INSTRUCAO_COBRANCA
 WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO_INSTRUCAO_COBRANCA
)sql";

// A null LIMITE lifts the limit, which is how a company without one sees every instruction its
// user may give. With LIMITE 20, code 21 is not offered.
constexpr const char* kSqlPesquisaInstrucao = R"sql(
SELECT /*PRG #4052*/ UPPER(DESCRICAO) "Descrição", CODIGO_INSTRUCAO_COBRANCA "Código"
  FROM VORTA_FIN.INSTRUCAO_COBRANCA
 WHERE VORTA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) = 1
   AND (:LIMITE IS NULL OR CODIGO_INSTRUCAO_COBRANCA <= :LIMITE)
   AND UPPER(DESCRICAO) LIKE :wordsearch
)sql";

// TIPO with the value CO brings up the account panel, CODIGO_BANCO restricts the accounts that may
// be chosen, and COBRANCA_ELETRONICA picks the instruction of a return. The percentages serve the
// confirmation, which recalculates fine and daily interest from them.
constexpr const char* kSqlEspecie = R"sql(
SELECT /*PRG #4052*/ DESCRICAO, TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA, COBRANCA_ELETRONICA
  FROM VORTA_FIN.ESPECIE_COBRANCA
 WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
)sql";

// The species number is the first column, matching the column 1 that b_especie asks for.
constexpr const char* kSqlPesquisaEspecie = R"sql(
SELECT /*PRG #4052*/ ID_ESPECIE_COBRANCA "Código", DESCRICAO "Descrição"
  FROM VORTA_FIN.ESPECIE_COBRANCA
 WHERE DESCRICAO LIKE :wordsearch
)sql";

// The user columns come from the database session through UID and USER, so the USUARIO field of
// the in-memory table plays no part here. TRUNC drops the time of day from the instruction date.
constexpr const char* kSqlInsereInstrucao = R"sql(
INSERT /*PRG #4052*/ INTO VORTA_FIN.INSTRUCAO_TITULO
  (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO,
   COMPLEMENTO, OBSERVACAO, SEQ_CONTA_CORRENTE, DATA_CRIACAO, USUARIO_CRIACAO, ORIGEM)
VALUES
  (:SEQUENCIAL_INSTRUCAO_RECEBER, :CODIGO_INSTRUCAO_COBRANCA, :SEQUENCIAL_TITULO_RECEBER, TRUNC(:DATA), UID,
   :COMPLEMENTO, :OBSERVACAO, :SEQ_CONTA_CORRENTE, SYSDATE, USER, 'M')
)sql";

// A return's instruction is recorded with the return it settles.
constexpr const char* kSqlRelacionaInstrucaoDevolucao = R"sql(
BEGIN /*PRG #4052*/ vorta_ven.pkg_devolucao_pedido.relaciona_instrucao(:id_devolucao_pedido, :sequencial_instrucao_receber); END;
)sql";

// The company's instructions for the kinds of return, by whether the
// species is sent to the bank.
constexpr const char* kSqlParametrosDevolucao = R"sql(
SELECT /*PRG #4052*/ CODIGO_INSTRUCAO_PARCIAL, CODIGO_INSTRUCAO_INTEGRAL, INSTRUCAO_PARCIAL_DEPOSITO,
       INSTRUCAO_INTEGRAL_DEPOSITO, CLASSIFICACAO_SEM_ENVIO, CLASSIFICACAO_COM_ENVIO,
       DEVOLUCAO_OUTRA_VENDA_C_ENVIO, DEVOLUCAO_OUTRA_VENDA_S_ENVIO
  FROM VORTA_FIN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The complement of one of the return's instructions, when it has the given
// code and went to the returned order's titles.
constexpr const char* kSqlVerificaInstrucao = R"sql(
SELECT /*PRG #4052*/ I.COMPLEMENTO
  FROM VORTA_FIN.INSTRUCAO_TITULO I
 WHERE I.SEQUENCIAL_INSTRUCAO_RECEBER = :SEQUENCIAL_INSTRUCAO_RECEBER
   AND I.CODIGO_INSTRUCAO_COBRANCA = :CODIGO_INSTRUCAO_COBRANCA
   AND I.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER
                                         FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R
                                        WHERE R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
)sql";

// The instructions a return gave, one link row each.
constexpr const char* kSqlInstrucoesDaDevolucao = R"sql(
SELECT /*PRG #4052*/ SEQUENCIAL_INSTRUCAO_RECEBER FROM VORTA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO
 WHERE ID_DEVOLUCAO_PEDIDO = :ID_DEVOLUCAO_PEDIDO
)sql";

// The titles a return already gave an instruction to, in any opening of the
// screen: appended to the wizard's titles select.
constexpr const char* kSqlForaDaDevolucao = R"sql(
   AND X.SEQUENCIAL_TITULO_RECEBER NOT IN (SELECT I.SEQUENCIAL_TITULO_RECEBER
                                             FROM VORTA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO D, VORTA_FIN.INSTRUCAO_TITULO I
                                            WHERE D.ID_DEVOLUCAO_PEDIDO = :ID_DEVOLUCAO_PEDIDO
                                              AND I.SEQUENCIAL_INSTRUCAO_RECEBER = D.SEQUENCIAL_INSTRUCAO_RECEBER)
)sql";

// Runs before kSqlExcluiInstrucao for the same key, so that no link row is left pointing to an
// instruction that is gone.
constexpr const char* kSqlDesfazRelacaoDevolucao = R"sql(
DELETE /*PRG #4052*/ FROM VORTA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO
 WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :SEQUENCIAL_INSTRUCAO_RECEBER
)sql";

// Used only by the refusal in FormCloseQuery, on instructions that the return itself gave.
constexpr const char* kSqlExcluiInstrucao = R"sql(
DELETE /*PRG #4052*/ FROM VORTA_FIN.INSTRUCAO_TITULO
 WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :SEQUENCIAL_INSTRUCAO_RECEBER
)sql";

// A settled title gives no row, and the confirmation then leaves its fine and interest as they
// are.
constexpr const char* kSqlTituloDaEspecie = R"sql(
SELECT /*PRG #4052*/ ORIGEM, CODIGO_BANCO, VALOR FROM VORTA_FIN.V_TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
   AND DATA_BAIXA IS NULL
)sql";

// Writes to the table itself, while the screen reads titles through the view V_TITULO_RECEBER.
constexpr const char* kSqlMultaMora = R"sql(
UPDATE /*PRG #4052*/ VORTA_FIN.TITULO_RECEBER SET MULTA = :MULTA, MORA_DIARIA = :MORA_DIARIA
 WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
)sql";

constexpr const char* kSqlConta = R"sql(
SELECT /*PRG #4052*/ C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.NOME, B.CODIGO_BANCO, B.NOME NOME_BANCO,
       A.NUMERO_AGENCIA, A.NOME NOME_AGENCIA
  FROM VORTA_FIN.CONTA_CORRENTE C, VORTA_FIN.AGENCIA A, VORTA_FIN.BANCO B
 WHERE C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE
   AND A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA
   AND B.CODIGO_BANCO = A.CODIGO_BANCO
)sql";

// The configuration value as the calculations read it: upper-cased, empty
// when it cannot be read.
std::string Metodo(const char* coluna) {
  // A configuration that cannot be read counts as a method other than METODO_C, so the
  // confirmation goes on with the default formulas instead of failing halfway through the batch.
  try {
    return UpperCase(Trim(ValorConfiguracao(coluna).AsString()));
  } catch (const Exception&) {
    return "";
  }
}

// A value complement is typed, proposed and read back in one way, the
// Brazilian one: "1.295,40", "1295,40" and "1.295" (one thousand two
// hundred ninety-five); 0 when it holds no number ("." of an instruction
// without value).
double ValorDoComplemento(const std::string& texto) { return TextoParaValor(Trim(texto), 0); }

// A value complement as it is stored: without its thousands marks
// ("1.295,40" is kept "1295,40", "1.295" "1295"), since the boleto reads a
// point as the decimal comma. A text that is no number is kept as typed.
std::string ComplementoSemMilhares(const std::string& texto) {
  const std::string t = Trim(texto);
  // NaN is the fallback because no typed number can produce it. With 0 as the fallback, a typed
  // "0" could not be told from a text that is no number, such as the "." of an instruction without
  // value.
  if (std::isnan(TextoParaValor(t, std::nan("")))) return texto;
  std::string semMilhares;
  // Only points are dropped and the decimal comma stays: "1.234.567,89" becomes "1234567,89".
  for (char c : t)
    if (c != '.') semMilhares += c;
  return semMilhares;
}

}  // namespace

// The object is emptied first, so an unknown or null key leaves the account key at 0 instead of
// the previous account. VerificaContaCorrente and the add both test that key to learn whether an
// account is chosen.
void TContaCorrente::carregaDados(const Variant& chave) {
  limpaDados();
  auto q = AbreQuery(kSqlConta, {{"SEQUENCIAL_CONTA_CORRENTE", chave}});
  if (q->IsEmpty()) return;
  sequencialContaCorrente = ValorOuZero(q->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value());
  // The number passes through text, and a content that is not numeric becomes 0 instead of raising
  // an error.
  numeroConta = StrToFloatDef(q->FieldByName("NUMERO_CONTA")->AsString(), 0);
  codigoBanco = ValorOuZero(q->FieldByName("CODIGO_BANCO")->Value());
  descricaoConta = q->FieldByName("NOME")->AsString();
  nomeBanco = q->FieldByName("NOME_BANCO")->AsString();
  // codigoAgencia receives the agency number, not the agency key, since it is the number that
  // Lb_Agencia shows to the clerk.
  codigoAgencia = q->FieldByName("NUMERO_AGENCIA")->AsString();
  nomeAgencia = q->FieldByName("NOME_AGENCIA")->AsString();
}

// Assigning a default-constructed object resets fields added later as well, with no list to
// maintain here.
void TContaCorrente::limpaDados() { *this = TContaCorrente(); }

namespace {

// The account check's refusals: the box, the focus, no account.
bool Atencao(const std::string& texto, TWinControl* foco) {
  Application().MessageBox(texto, ".:: Atenção ::.", MB_ICONWARNING | MB_OK);
  // The focus target is optional. The false result lets a caller warn and refuse in one return
  // statement.
  if (foco) FocaControle(foco);
  return false;
}

}  // namespace

// ---- the complement dialog ---------------------------------------------------------

TF_Instrucao_Titulo_Detalhe::TF_Instrucao_Titulo_Detalhe(TComponent* owner) : TFilter(owner) {
  Caption = "Detalhes Instrução";
  // The fields bind to the pending row of the owning batch screen, so the dialog edits Q_Instrucao
  // directly and has no copy of its own. With another kind of owner they stay unbound.
  auto* tela = dynamic_cast<TF_Instrucao_Titulo*>(owner);
  TDataSource* ds = tela ? tela->DS_Instrucao : nullptr;
  DBEdit_Data = CampoDB(this, "DBEdit_Data", this, ds, "DATA");
  DBEdit_Complemento = CampoDB(this, "DBEdit_Complemento", this, ds, "COMPLEMENTO");
  DBMemo_Observacao = make<TDBMemo>(this, "DBMemo_Observacao", this);
  if (ds) DBMemo_Observacao->bind(ds, "OBSERVACAO");
  // Equals the size of the OBSERVACAO field declared for Q_Instrucao. The two must change
  // together, or typed text would not fit the row.
  DBMemo_Observacao->MaxLength = 1024;
  RotulaCampos(this, {{DBEdit_Data, "Data"},
                      {DBEdit_Complemento, "Complemento"},
                      {DBMemo_Observacao, "Observação"}});
  PopupMenu1 = make<TPopupMenu>(this, "PopupMenu1");
  ItemMenu(this, PopupMenu1, "OK1", "&OK", "Ins", [this](TObject*) { PressionaBotao(B_OK); });
  ItemMenu(this, PopupMenu1, "Cancela1", "&Cancela", "Esc",
           [this](TObject*) { PressionaBotao(B_Cancela); });
  PopupMenu = PopupMenu1;
}

// Expects Q_Instrucao to be in the middle of an Append, as B_AdicionaClick leaves it before
// ShowModal, because the date is written straight into that row.
void TF_Instrucao_Titulo_Detalhe::FormShow(TObject* Sender) {
  TFilter::FormShow(Sender);
  // The server's date replaces the workstation's date that the add put in the row, and the field
  // is then locked, so the date of an instruction confirmed in this dialog does not depend on the
  // local clock.
  DBEdit_Data->Field()->SetValue(Variant(DateOf(DataHoraServidor())));
  HabilitaCampo(DBEdit_Data, false);
  // The complement is disabled for instructions that take none, and a disabled control cannot
  // receive the focus.
  if (DBEdit_Complemento->CanFocus()) FocaControle(DBEdit_Complemento);
}

// Checks run from the type the add left in TipoComplemento. Types other than N and D go through
// unchecked, and the row receives the text only after the check has passed.
void TF_Instrucao_Titulo_Detalhe::B_OKClick(TObject* Sender) {
  // The complement is checked as typed, before its field is left: a date the
  // mask refuses is told in this dialog's words, and a refusal keeps the
  // clerk in the field.
  const std::string texto = DBEdit_Complemento->Text();
  const std::string complemento = Trim(texto);
  if (TipoComplemento == "N") {
    // The return's rebate is proposed with its thousands marks: the number
    // is read as it is stored and as the boleto reads it.
    const double n = TextoParaNumero(complemento);  // a blank rebate is no number either
    // Zero is accepted here; only a value below zero is refused.
    if (n < 0) Recusa("Não são permitidos valores negativos!", mtError, DBEdit_Complemento);
  } else if (TipoComplemento == "D") {
    // The text as the masked field will hand it over.
    const MaskedText data = TakeThroughMask(DBEdit_Complemento->EditMask, texto);
    // Filling the mask is not enough: "31/02/2024" fits 99/99/0000 but is no date, so the text
    // must also convert.
    TDateTime d;
    if (!data.Fits || !TryStrToDate(Trim(data.Value), d))
      Recusa("Data inválida. Por favor, verifique!", mtError, DBEdit_Complemento);
  }
  // OK takes no focus: the field still being typed hands its text to the
  // row now, or the batch's other titles are given the row as it was.
  SetActiveControl(nullptr);
  TFilter::B_OKClick(Sender);
  // B_AdicionaClick takes mrOk as the only consent. With another result it cancels the row it had
  // appended.
  SetModalResult(mrOk);
}

// ---- the batch screen ------------------------------------------------------------------

TF_Instrucao_Titulo::TF_Instrucao_Titulo(TComponent* owner) : TF_Single_Form(owner) {
  Caption = "Instruções";
  Q_Titulo = QueryDaTela(this, "Q_Titulo", kSqlTitulos);
  DS_Titulo = FonteDe(this, "DS_Titulo", Q_Titulo);
  Q_Empresa = QueryDaTela(this, "Q_Empresa", kSqlEmpresasTitulosReceber);
  DS_Empresa = FonteDe(this, "DS_Empresa", Q_Empresa);
  // The pending instructions live only in memory. Closing the screen without confirming writes
  // none of them.
  Q_Instrucao = make<TMemTable>(this, "Q_Instrucao");
  // These are definitions only; the fields come into being when EsvaziaPendentes calls
  // CreateDataSet. FAVORECIDO holds 40 characters because the titles select cuts the name at 40,
  // so the copy made by the add fits.
  for (auto [nome, tipo, tamanho] :
       {std::tuple{"SEQUENCIAL_TITULO_RECEBER", ftFloat, 0},
        std::tuple{"NUMERO_TITULO", ftString, 30}, std::tuple{"NUMERO_TITULO_BANCO", ftString, 30},
        std::tuple{"DATA_VENCIMENTO", ftDateTime, 0}, std::tuple{"VALOR", ftFloat, 0},
        std::tuple{"FAVORECIDO", ftString, 40}, std::tuple{"CODIGO_INSTRUCAO_COBRANCA", ftFloat, 0},
        std::tuple{"DATA", ftDateTime, 0}, std::tuple{"USUARIO", ftFloat, 0},
        std::tuple{"COMPLEMENTO", ftString, 30}, std::tuple{"DESCRICAO_INSTRUCAO", ftString, 40},
        std::tuple{"ID_ESPECIE_COBRANCA", ftFloat, 0}, std::tuple{"OBSERVACAO", ftString, 1024},
        std::tuple{"SEQUENCIAL_CONTA_CORRENTE", ftFloat, 0}})
    Q_Instrucao->FieldDefs.Add(nome, tipo, tamanho);
  DS_Instrucao = FonteDe(this, "DS_Instrucao", Q_Instrucao);

  auto* p = Painel(this, "Panel_Filtro", this, alTop);
  Edit_Instrucao = make<TEdit>(this, "Edit_Instrucao", p);
  RotuloDe(this, "lblInstrucao", Edit_Instrucao, "Ins&trução");
  b_instrucao = Botao(this, "b_instrucao", p, "", "Pesquisa");
  LigaF3(Edit_Instrucao, b_instrucao);
  Lb_Instrucao = Rotulo(this, "Lb_Instrucao", p, "< Nenhum >");
  Edit_Especie = make<TEdit>(this, "Edit_Especie", p);
  RotuloDe(this, "lblEspecie", Edit_Especie, "Espécie Co&brança");
  b_especie = Botao(this, "b_especie", p, "", "Pesquisa");
  LigaF3(Edit_Especie, b_especie);
  Lb_Especie = Rotulo(this, "Lb_Especie", p, "< Nenhum >");
  DBLookupComboBox1 = make<TDBLookupComboBox>(this, "DBLookupComboBox1", p);
  DBLookupComboBox1->ListSource = DS_Empresa;
  DBLookupComboBox1->KeyField = "CODIGO_EMPRESA";
  DBLookupComboBox1->ListField = "EMPRESA";
  RotuloDe(this, "lblEmpresa", DBLookupComboBox1, "E&mpresa");
  ComboBox1 = make<TComboBox>(this, "ComboBox1", p);
  ComboBox1->Style = csDropDownList;
  RotuloDe(this, "lblFiltro", ComboBox1, "Filtro");
  ComboBox2 = make<TComboBox>(this, "ComboBox2", p);
  ComboBox2->Style = csDropDownList;
  for (const char* o : {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"})
    ComboBox2->Items.Add(o);
  Word_Search = make<TEdit>(this, "Word_Search", p);
  Word_Search->CharCase = ecUpperCase;
  RadioMaiuscula = make<TRadioButton>(this, "RadioMaiuscula", p);
  RadioMaiuscula->Caption = "Maiúscula";
  RadioMaiuscula->SetChecked(true);
  RadioMinuscula = make<TRadioButton>(this, "RadioMinuscula", p);
  RadioMinuscula->Caption = "Minúscula";
  RadioIdentico = make<TRadioButton>(this, "RadioIdentico", p);
  RadioIdentico->Caption = "Idêntico";
  CheckBox1 = make<TCheckBox>(this, "CheckBox1", p);
  CheckBox1->Caption = "Período";
  DateEdit_Inicial = make<TcxDateEdit>(this, "DateEdit_Inicial", p);
  DateEdit_Final = make<TcxDateEdit>(this, "DateEdit_Final", p);
  RadioVencimento = make<TRadioButton>(this, "RadioVencimento", p);
  RadioVencimento->Caption = "Vencimento";
  RadioVencimento->SetChecked(true);
  RadioEmissao = make<TRadioButton>(this, "RadioEmissao", p);
  RadioEmissao->Caption = "Emissão";
  // The period controls stay hidden until the period box is ticked.
  for (TControl* c : std::initializer_list<TControl*>{DateEdit_Inicial, DateEdit_Final,
                                                      RadioVencimento, RadioEmissao})
    c->SetVisible(false);
  // The period and the closed folders exclude each other, because TextoBase applies only one of
  // them. Ticking one box unticks the other, while unticking changes nothing in the other, so the
  // two handlers cannot chase each other in a loop.
  CheckBox1->OnClick = [this](TObject*) {
    const bool periodo = CheckBox1->Checked();
    for (TControl* c : std::initializer_list<TControl*>{DateEdit_Inicial, DateEdit_Final,
                                                        RadioVencimento, RadioEmissao})
      c->SetVisible(periodo);
    if (periodo) {
      // Each tick starts the period at today again, replacing dates typed earlier.
      DateEdit_Inicial->SetText(DateToStr(Date()));
      DateEdit_Final->SetText(DateToStr(Date()));
      CheckBox2->SetChecked(false);
    }
  };
  CheckBox2 = make<TCheckBox>(this, "CheckBox2", p);
  CheckBox2->Caption = "Todos os Títulos de Pastas Fechadas";
  CheckBox3 = make<TCheckBox>(this, "CheckBox3", p);
  CheckBox3->Caption = "Espécie";
  Edit_EspecieTitulo = make<TEdit>(this, "Edit_EspecieTitulo", p);
  b_especie_titulo = Botao(this, "b_especie_titulo", p, "", "Pesquisa");
  LigaF3(Edit_EspecieTitulo, b_especie_titulo);
  Lb_EspecieTitulo = Rotulo(this, "Lb_EspecieTitulo", p, "");
  for (TControl* c : std::initializer_list<TControl*>{CheckBox3, Edit_EspecieTitulo,
                                                      b_especie_titulo, Lb_EspecieTitulo})
    c->SetVisible(false);
  // The species filter belongs to the closed-folder search, so its controls appear and vanish with
  // this box.
  CheckBox2->OnClick = [this](TObject*) {
    const bool pastas = CheckBox2->Checked();
    // The species filter starts unticked whenever the folder box changes, so a filter from an
    // earlier search is not applied unnoticed.
    CheckBox3->SetChecked(false);
    for (TControl* c : std::initializer_list<TControl*>{CheckBox3, Edit_EspecieTitulo,
                                                        b_especie_titulo, Lb_EspecieTitulo})
      c->SetVisible(pastas);
    // Locked here directly as well, so that the field and its button start disabled even when
    // CheckBox3 was already unticked and setting it changed nothing.
    HabilitaCampo(Edit_EspecieTitulo, false);
    b_especie_titulo->SetEnabled(false);
    if (pastas) CheckBox1->SetChecked(false);
  };
  CheckBox3->OnClick = [this](TObject*) {
    HabilitaCampo(Edit_EspecieTitulo, CheckBox3->Checked());
    b_especie_titulo->SetEnabled(CheckBox3->Checked());
  };
  Edit_EspecieTitulo->OnExit = [this](TObject* s) { Edit_EspecieTituloExit(s); };
  b_especie_titulo->OnClick = [this](TObject*) {
    FocaControle(Edit_EspecieTitulo);
    const Variant v = PesquisaPalavra(kSqlPesquisaEspecieTitulo, 2);
    // Null means that the clerk chose nothing, and the typed code is then left alone. The other
    // search buttons of this form follow the same pattern.
    if (v.IsNull()) return;
    Edit_EspecieTitulo->SetText(v.AsString());
    // The exit handler is called by hand because the focus is still in the field. Without this the
    // label would keep the name of the previous species until the clerk moved on.
    Edit_EspecieTituloExit(nullptr);
  };
  B_Pesquisa = Botao(this, "B_Pesquisa", p, "&Pesquisar");
  B_PesquisaIncluir = Botao(this, "B_PesquisaIncluir", p, "Pesquisar e &Incluir");
  b_seleciona = Botao(this, "b_seleciona", p, "Selecionar &Todos");
  B_Adiciona = Botao(this, "B_Adiciona", p, "&Adiciona");
  B_Remove = Botao(this, "B_Remove", p, "&Remove");
  B_Confirmar = Botao(this, "B_Confirmar", p, "&Confirmar");
  ItemMenu(this, PopupMenu3, "Adiciona1", "&Adiciona", "Ins",
           [this](TObject*) { PressionaBotao(B_Adiciona); });
  ItemMenu(this, PopupMenu3, "Remove1", "&Remove", "Ctrl+Del",
           [this](TObject*) { PressionaBotao(B_Remove); });
  Panel_Conta = Painel(this, "Panel_Conta", this, alTop);
  EdtEmpresaLocal = make<TEdit>(this, "EdtEmpresaLocal", Panel_Conta);
  RotuloDe(this, "lblEmpresaLocal", EdtEmpresaLocal, "Local ");
  b_pesquisaEmpresaLocal = Botao(this, "b_pesquisaEmpresaLocal", Panel_Conta, "", "Pesquisa");
  LigaF3(EdtEmpresaLocal, b_pesquisaEmpresaLocal);
  Lb_EmpresaLocal = Rotulo(this, "Lb_EmpresaLocal", Panel_Conta, "");
  EdtContaCorrente = make<TEdit>(this, "EdtContaCorrente", Panel_Conta);
  RotuloDe(this, "lblContaCorrente", EdtContaCorrente, "Conta Corrente ");
  b_pesquisaContaCorrente = Botao(this, "b_pesquisaContaCorrente", Panel_Conta, "", "Pesquisa");
  LigaF3(EdtContaCorrente, b_pesquisaContaCorrente);
  Lb_Conta = Rotulo(this, "Lb_Conta", Panel_Conta, "");
  Lb_Banco = Rotulo(this, "Lb_Banco", Panel_Conta, "");
  Lb_Agencia = Rotulo(this, "Lb_Agencia", Panel_Conta, "");
  // Hidden until Edit_EspecieExit meets a species of type CO. Its visibility is more than looks:
  // EmpresaLocal and the add read it to decide whether a local company and an account count.
  Panel_Conta->SetVisible(false);
  Rotulo(this, "lblTotal", p, "Total");
  Lb_Total = Rotulo(this, "Lb_Total", p, "0.00");
  DBGrid1DBTableView1 = Grade(this, "DBGrid1", this, DS_Titulo, &DBGrid1);
  // Several titles can be picked at once, and the add takes every selected row. Editing is off
  // because the grid only shows the titles.
  DBGrid1DBTableView1->OptionsSelection.MultiSelect = true;
  DBGrid1DBTableView1->OptionsData.Editing = false;
  for (auto [campo, titulo] :
       {std::pair{"Codigo Empresa", "Empresa"}, std::pair{"Chave", "Chave"},
        std::pair{"Especie", "Esp."}, std::pair{"Numero", "Número"},
        std::pair{"NUMERO_TITULO_BANCO", "No Titulo Banco"}, std::pair{"Favorecido", "Favorecido"},
        std::pair{"Vencimento", "Vencimento"}, std::pair{"Valor", "Valor"}})
    Coluna(DBGrid1DBTableView1, campo, titulo);
  GridInstrucoesDBTableView1 = Grade(this, "GridInstrucoes", this, DS_Instrucao, &GridInstrucoes);
  GridInstrucoesDBTableView1->OptionsData.Editing = false;
  for (auto [campo, titulo] :
       {std::pair{"SEQUENCIAL_TITULO_RECEBER", "Chave"}, std::pair{"NUMERO_TITULO", "Número"},
        std::pair{"NUMERO_TITULO_BANCO", "No Título Banco"},
        std::pair{"DATA_VENCIMENTO", "Vencimento"}, std::pair{"VALOR", "Valor"},
        std::pair{"DESCRICAO_INSTRUCAO", "Instrução"}, std::pair{"COMPLEMENTO", "Complemento"},
        std::pair{"OBSERVACAO", "Observação"}})
    Coluna(GridInstrucoesDBTableView1, campo, titulo);

  Edit_Instrucao->OnExit = [this](TObject* s) { Edit_InstrucaoExit(s); };
  Edit_Especie->OnExit = [this](TObject* s) { Edit_EspecieExit(s); };
  b_instrucao->OnClick = [this](TObject*) {
    FocaControle(Edit_Instrucao);
    // The limit is read in FormShow, so the list follows the company that is current when the
    // screen opens.
    const Variant v = PesquisaPalavra(kSqlPesquisaInstrucao, 2, {{"LIMITE", limiteInstrucao_}});
    if (v.IsNull()) return;
    Edit_Instrucao->SetText(v.AsString());
    Edit_InstrucaoExit(nullptr);
  };
  b_especie->OnClick = [this](TObject*) {
    FocaControle(Edit_Especie);
    const Variant v = PesquisaPalavra(kSqlPesquisaEspecie, 1);
    if (v.IsNull()) return;
    Edit_Especie->SetText(v.AsString());
    Edit_EspecieExit(nullptr);
  };
  B_Pesquisa->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
  // A header click may come without a column, and there is then nothing to order by.
  DBGrid1DBTableView1->OnColumnHeaderClick = [this](TObject*, TcxGridDBColumn* c) {
    if (c) OrdenaTitulos(c->DataBinding.FieldName);
  };
  B_PesquisaIncluir->OnClick = [this](TObject* s) { B_PesquisaIncluirClick(s); };
  EdtEmpresaLocal->OnExit = [this](TObject* s) { EdtEmpresaLocalExit(s); };
  b_pesquisaEmpresaLocal->OnClick = [this](TObject*) {
    FocaControle(EdtEmpresaLocal);
    const Variant v = PesquisaPalavra(kSqlPesquisaEmpresaLocal, 1);
    if (v.IsNull()) return;
    EdtEmpresaLocal->SetText(v.AsString());
    EdtEmpresaLocalExit(nullptr);
  };
  // A refused account stops what left the field (the add), having said why.
  EdtContaCorrente->OnExit = [this](TObject*) {
    // An empty account lets the clerk leave the field freely; the add asks for it itself while the
    // account panel is shown.
    if (!Trim(EdtContaCorrente->Text()).empty() && !VerificaContaCorrente(false)) Abort();
  };
  // True asks for the list of accounts instead of checking the typed number.
  b_pesquisaContaCorrente->OnClick = [this](TObject*) { VerificaContaCorrente(true); };
  b_seleciona->OnClick = [this](TObject*) { DBGrid1DBTableView1->SelectAll(); };
  B_Adiciona->OnClick = [this](TObject* s) { B_AdicionaClick(s); };
  B_Remove->OnClick = [this](TObject* s) { B_RemoveClick(s); };
  B_Confirmar->OnClick = [this](TObject* s) { B_ConfirmarClick(s); };
  OnCloseQuery = [this](TObject* s, bool& pode) { FormCloseQuery(s, pode); };

  // The creation: the select as loaded, the complement dialog, the company list.
  sql_anterior_titulo = sql_apos_pesquisa = Q_Titulo->SQL.Text();
  // Has to follow the creation of DS_Instrucao, since the dialog's constructor takes that source
  // from its owner to bind its fields.
  detalhe_ = make<TF_Instrucao_Titulo_Detalhe>(this, "F_Instrucao_Titulo_Detalhe");
  Q_Empresa->Open();
  // Key 0 stands for every company: the DECODE in the titles select then compares the company with
  // itself.
  DBLookupComboBox1->SetKeyValue(Variant(0));
}

TF_Instrucao_Titulo::~TF_Instrucao_Titulo() {
  if (F_Instrucao_Titulo == this) F_Instrucao_Titulo = nullptr;
}

// Only the operator goes into the SQL text; the value is bound to :VALOR, so whoever opens the
// query must pass the value on to LigaParametros.
std::string TF_Instrucao_Titulo::Predicado(const std::string& operador) {
  return " " + OperadorSQL(operador) + " :VALOR";
}

double TF_Instrucao_Titulo::Truncar(double Valor) {
  const double inteiro = std::trunc(Valor);
  // The small margin makes up for binary fractions. 1.005 is stored slightly below itself and
  // yields about 0.49999 cents; with the margin it reaches 0.5001 and rounds to 1.01, without it
  // the half would be lost.
  const double a = (Valor - inteiro) * 100 + 1e-4;
  double r = inteiro + std::trunc(a) / 100;
  if (a - std::trunc(a) >= 0.5) r += 0.01;
  return r;
}

// Resets the screen for each showing, because the form object may be shown again. The order
// counts: the titles must be open before the field list is filled, and the preset instruction is
// handled last, once the limit and the return's parameters are known.
void TF_Instrucao_Titulo::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  filtro_pesquisar_incluir.clear();
  Panel_Conta->SetVisible(false);
  // Both key lists may hold titles from an earlier use: key 0 gathers the results of
  // B_PesquisaIncluir and key 5 the titles confirmed for a return. Left alone, they would show or
  // hide the wrong titles.
  LimpaClausulaIn(0);
  LimpaClausulaIn(5);
  Lb_Instrucao->Caption = "< Nenhum >";
  Lb_Especie->Caption = "< Nenhum >";
  HabilitaCampo(Edit_Especie, false);
  b_especie->SetEnabled(false);
  // In return mode UsaTitulosDevolucao has already opened its own select, which must not be
  // replaced by the general one.
  if (!devolucao) AbreTitulos(sql_anterior_titulo);
  // The search offers the columns of the open query itself, so TextoPesquisa can quote the chosen
  // name as a column without translating it.
  ComboBox1->Items.Clear();
  if (Q_Titulo->Active())
    for (int i = 0; i < Q_Titulo->FieldCount(); ++i)
      ComboBox1->Items.Add(Q_Titulo->Fields(i)->FieldName());
  // Index 4 is the fifth column of the titles select, "Favorecido". The count is tested first
  // because a return's select or a closed query may offer fewer columns.
  if (ComboBox1->Items.Count() > 4) ComboBox1->SetItemIndex(4);
  ComboBox2->SetItemIndex(0);
  // The instruction the wizard preset stays.
  EsvaziaPendentes();
  // A return works on its own titles alone, so the controls that would search for others are
  // disabled.
  for (TControl* c : {static_cast<TControl*>(ComboBox1), static_cast<TControl*>(ComboBox2),
                      static_cast<TControl*>(DBLookupComboBox1), static_cast<TControl*>(B_Pesquisa),
                      static_cast<TControl*>(B_PesquisaIncluir), static_cast<TControl*>(CheckBox1),
                      static_cast<TControl*>(b_seleciona), static_cast<TControl*>(Word_Search)})
    c->SetEnabled(!devolucao);
  CheckBox2->SetEnabled(!devolucao);
  auto limite = AbreQuery(kSqlLimiteInstrucao, {{"CODIGO_EMPRESA", EmpresaAtual()}});
  // No parameter row and an empty column both end as null, which kSqlPesquisaInstrucao reads as no
  // limit.
  limiteInstrucao_ =
      limite->IsEmpty() ? Variant() : limite->FieldByName("CODIGO_INSTRUCAO_COBRANCA")->AsVariant();
  // Holds only the instructions confirmed in this opening. Those of earlier openings are read from
  // the link table when the screen closes.
  confirmadas_.clear();
  if (devolucao) {
    parametrosDevolucao_ = AbreQuery(kSqlParametrosDevolucao, {{"CODIGO_EMPRESA", EmpresaAtual()}});
    // The return is known by now: its titles given before leave the list.
    Montar_SQL_Titulo();
  }
  // Kept because a confirmation empties the instruction field. FormCloseQuery puts this code back
  // when the clerk undoes the return's instructions.
  instrucaoDevolucao_ = devolucao ? Edit_Instrucao->Text() : std::string();
  // A preset code has had no exit event, so its description, permission and complement type are
  // read here as if it had just been typed.
  if (!Edit_Instrucao->Text().empty()) Edit_InstrucaoExit(nullptr);
}

// Picks the parameter column from the kind of return and from whether the species is electronic.
// The tests are ordered: Tipo 0 with QuebraPeso takes the classification column even when Integral
// is set. Tipo 1 with Integral and an electronic species takes CODIGO_INSTRUCAO_INTEGRAL. A kind
// with no column, such as 3, gives an empty text, and the caller then keeps the instruction
// already typed.
std::string TF_Instrucao_Titulo::InstrucaoDaDevolucao(bool eletronica) const {
  const TDadosDevolucao& d = dadosDevolucao;
  const char* coluna = nullptr;
  if (d.Tipo == 6 || (d.Tipo == 0 && d.QuebraPeso))
    coluna = eletronica ? "CLASSIFICACAO_COM_ENVIO" : "CLASSIFICACAO_SEM_ENVIO";
  else if ((d.Tipo == 0 || d.Tipo == 1) && d.Integral)
    coluna = eletronica ? "CODIGO_INSTRUCAO_INTEGRAL" : "INSTRUCAO_INTEGRAL_DEPOSITO";
  else if (d.Tipo == 0 || d.Tipo == 1)
    coluna = eletronica ? "CODIGO_INSTRUCAO_PARCIAL" : "INSTRUCAO_PARCIAL_DEPOSITO";
  else if (d.Tipo == 8)
    coluna = eletronica ? "DEVOLUCAO_OUTRA_VENDA_C_ENVIO" : "DEVOLUCAO_OUTRA_VENDA_S_ENVIO";
  TQuery* p = parametrosDevolucao_.get();
  // A missing parameter row and a null column mean the same to the caller as a kind without a
  // column: no instruction to propose.
  if (!coluna || !p || p->IsEmpty() || p->FieldByName(coluna)->IsNull()) return "";
  return Trim(p->FieldByName(coluna)->AsString());
}

// Proposes the rebate for the title on which Q_Titulo stands, so the caller must position the
// query first. The cases are tried in order, and the first that fits decides.
std::string TF_Instrucao_Titulo::ComplementoDevolucao() const {
  const TDadosDevolucao& d = dadosDevolucao;
  auto titulo = [this](const char* c) { return ValorOuZero(Q_Titulo->FieldByName(c)->Value()); };
  if (d.Composicao == "O") return FormatFloat("0.00", Truncar(d.DESCONTO_SOBREPRECO));
  if (d.PedidoDistribuido) {
    // The rebate may not exceed what earlier rebates left of the title. With a value of 100, an
    // ABATIMENTO of 30 and a discount of 80, 100 is less than 110, so 70 is proposed; with a
    // discount of 50 the full 50 is.
    const double abatimento = titulo("ABATIMENTO"), valor = titulo("Valor");
    return FormatFloat(
        "0.00", valor < abatimento + d.TOTAL_DESCONTO ? valor - abatimento : d.TOTAL_DESCONTO);
  }
  if (d.Integral || d.Tipo == 3 || d.Tipo == 6) {
    // The proposal is limited by the open balance. A discount of 600 plus 20 of ICMS ST makes 620:
    // a title with 1000 open gets 620, one with 500 open gets 500.
    const double x = d.TOTAL_DESCONTO_2 + d.TOTAL_VALOR_ICMS_ST;
    const double aberto = titulo("VALOR_ABERTO");
    // The first format writes thousands marks and the second does not. B_AdicionaClick removes the
    // marks from complements of type N or V after the dialog.
    return aberto >= x ? FormatFloat("#,##0.00", x) : FormatFloat("0.00", aberto);
  }
  return FormatFloat("0.00", d.TOTAL_GERAL);
}

// Holds the closing back only for a whole return of Tipo 0 or 1 that is neither of Composicao O
// nor distributed. Leaving early keeps CanClose as the caller set it, so in those cases the screen
// closes without a question.
void TF_Instrucao_Titulo::FormCloseQuery(TObject*, bool& CanClose) {
  const TDadosDevolucao& d = dadosDevolucao;
  if (!devolucao || !(d.Tipo == 0 || d.Tipo == 1) || !d.Integral || d.Composicao == "O" ||
      d.PedidoDistribuido)
    return;
  // What this return gave, in this opening or an earlier one: the check
  // weighs what its No can take back. Instructions given to these titles
  // before the return (perhaps already sent to the bank) are neither the
  // return's rebate nor the clerk's to lose here.
  std::vector<Variant> daDevolucao = confirmadas_;
  // Without a return id there are no link rows to read, and the instructions confirmed in this
  // opening are all that can be weighed.
  if (id_devolucao_pedido != 0) {
    auto q = AbreQuery(kSqlInstrucoesDaDevolucao,
                       {{"ID_DEVOLUCAO_PEDIDO", Variant(id_devolucao_pedido)}});
    for (q->First(); !q->Eof(); q->Next()) {
      const Variant instrucao = q->FieldByName("SEQUENCIAL_INSTRUCAO_RECEBER")->Value();
      // An instruction confirmed just now is also among the linked ones. Comparing keys keeps it
      // from being summed twice: with 11 confirmed here and 11 and 9 linked, the list becomes 11
      // and 9.
      if (std::none_of(daDevolucao.begin(), daDevolucao.end(),
                       [&](const Variant& v) { return ValorOuZero(v) == ValorOuZero(instrucao); }))
        daDevolucao.push_back(instrucao);
    }
  }
  TQuery* p = parametrosDevolucao_.get();
  // Only instructions with this code enter the sum. Without parameters or with a null code the sum
  // stays 0, and the question below appears unless the return's discount is also 0.
  const Variant integral =
      p && !p->IsEmpty() ? p->FieldByName("CODIGO_INSTRUCAO_INTEGRAL")->Value() : Variant();
  double soma = 0;
  if (!integral.IsNull())
    for (const Variant& instrucao : daDevolucao) {
      auto q =
          AbreQuery(kSqlVerificaInstrucao, {{"SEQUENCIAL_INSTRUCAO_RECEBER", instrucao},
                                            {"CODIGO_INSTRUCAO_COBRANCA", integral},
                                            {"SEQUENCIAL_PEDIDO", Variant(d.SequencialPedido)}});
      // The query gives a row only if the instruction has the code and went to a title of the
      // returned order; no row adds nothing.
      for (q->First(); !q->Eof(); q->Next())
        soma += ValorDoComplemento(q->FieldByName("COMPLEMENTO")->AsString());
    }
  // Compared in whole cents, because sums of binary fractions rarely match exactly: 0.1 + 0.2
  // differs from 0.3 as a double, yet both round to 30 cents.
  if (std::llround(soma * 100) == std::llround(d.TOTAL_DESCONTO * 100)) return;
  // Yes accepts the difference and lets the screen close. Any other answer goes on to undo the
  // instructions.
  if (MessageDlg("Valor da Instrução (R$ " + FormatFloat("###,###,##0.00", soma) +
                     ") não confere com o Valor Total da Devolução (R$ " +
                     FormatFloat("###,###,##0.00", d.TOTAL_DESCONTO) + "). Deseja Continuar!",
                 mtConfirmation, mbYesNo) == mrYes)
    return;
  // Links and instructions are removed in one transaction, so an error in the middle does not
  // leave part of the return undone. The list covers earlier openings of the same return too.
  NaTransacao(*Q_Titulo->Database(), [&daDevolucao] {
    for (const Variant& instrucao : daDevolucao) {
      ExecutaSQL(kSqlDesfazRelacaoDevolucao, {{"SEQUENCIAL_INSTRUCAO_RECEBER", instrucao}});
      ExecutaSQL(kSqlExcluiInstrucao, {{"SEQUENCIAL_INSTRUCAO_RECEBER", instrucao}});
    }
  });
  // Cleared only after the deletions have succeeded. The keys no longer exist, and a second
  // closing must not count them.
  confirmadas_.clear();
  // The undone titles wait for their instruction again, the one the return
  // gives.
  LimpaClausulaIn(5);
  // Comes after key 5 is emptied, since the return's select excludes the titles listed there. Only
  // then do the undone titles show up again.
  Montar_SQL_Titulo();
  CanClose = false;
  // Atualiza_Dados empties the field after each confirmation. A code the clerk has typed since
  // then is respected, and only an empty field gets the return's code back.
  if (Trim(Edit_Instrucao->Text()).empty() && !instrucaoDevolucao_.empty()) {
    Edit_Instrucao->SetText(instrucaoDevolucao_);
    Edit_InstrucaoExit(nullptr);
  }
}

// Has to be called before the form is shown, because FormShow skips its own select once devolucao
// is set. Sql becomes a subselect named X, so it must yield the columns read from X, and it may
// take the order as :SEQUENCIAL_PEDIDO.
void TF_Instrucao_Titulo::UsaTitulosDevolucao(const std::string& Sql, const Variant& Pedido) {
  devolucao = true;
  // The wizard's select gives the titles' own columns; the screen reads
  // them by its captions.
  const std::string sql =
      "SELECT X.SEQUENCIAL_TITULO_RECEBER \"Chave\", X.NUMERO_TITULO \"Numero\", X.CODIGO_EMPRESA \"Codigo Empresa\", "
      "X.CODIGO_ESPECIE \"Especie\", (SELECT SUBSTR(C.RAZAO_SOCIAL, 1, 40) FROM VORTA_FIN.CLIENTE C "
      "WHERE C.CODIGO_CLIENTE = X.CODIGO_CLIENTE) \"Favorecido\", X.DATA_VENCIMENTO \"Vencimento\", "
      "X.VALOR \"Valor\", X.NUMERO_TITULO_BANCO, NVL(X.ABATIMENTO, 0) ABATIMENTO, "
      "VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(X.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO FROM (" +
      Sql +
      ") X WHERE X.SEQUENCIAL_TITULO_RECEBER NOT IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 5)" +
      kSqlForaDaDevolucao;
  // A title confirmed in this opening is under key 5, one an earlier opening
  // of the same return confirmed is linked to the return: both leave the
  // list, so the rebate is not given twice. What an earlier session left
  // under key 5 is not.
  LimpaClausulaIn(5);
  Q_Titulo->Close();
  Q_Titulo->SQL.SetText(sql);
  // The caller's select may do without the order, so this parameter is looked for first. The
  // return's id comes with kSqlForaDaDevolucao and is therefore bound without a test.
  if (TParam* p = Q_Titulo->Params.FindParam("SEQUENCIAL_PEDIDO")) p->SetValue(Pedido);
  Q_Titulo->ParamByName("ID_DEVOLUCAO_PEDIDO").SetValue(Variant(id_devolucao_pedido));
  Q_Titulo->Open();
  B_Adiciona->SetEnabled(!Q_Titulo->IsEmpty());
}

// A result of 0 lifts the local company condition of the titles select. It is given while the
// account panel is hidden and also when the text is empty or no number.
Variant TF_Instrucao_Titulo::EmpresaLocal() const {
  if (!Panel_Conta->Visible()) return Variant(0);
  return Variant(StrToFloatDef(Trim(EdtEmpresaLocal->Text()), 0));
}

// The company (0: all), the local company (the typed one while the account
// panel is shown, else 0), the period and the search value.
void TF_Instrucao_Titulo::LigaParametros(TQuery* Q, const std::string& Valor) const {
  // Each parameter is looked for before it is set, because the selects differ: only the period
  // variants take dates, only the species filter takes CODIGO_ESPECIE, and only a search takes
  // VALOR. One method can thus serve all of them.
  if (TParam* e = Q->Params.FindParam("EMPRESA"))
    e->SetValue(Variant(ValorOuZero(DBLookupComboBox1->KeyValue())));
  if (TParam* l = Q->Params.FindParam("LOCAL")) l->SetValue(EmpresaLocal());
  for (auto [nome, campo] :
       {std::pair{"DATA_INICIAL", DateEdit_Inicial}, std::pair{"DATA_FINAL", DateEdit_Final}})
    if (TParam* d = Q->Params.FindParam(nome)) {
      TDateTime data{};
      TryStrToDate(Trim(campo->Text()), data);
      d->SetValue(Variant(data));
    }
  if (TParam* e = Q->Params.FindParam("CODIGO_ESPECIE"))
    e->SetAsString(Trim(Edit_EspecieTitulo->Text()));
  if (TParam* v = Q->Params.FindParam("VALOR")) v->SetAsString(Valor);
}

// The parameters come from the SQL text, so they can be bound only after the new text is set and
// before the query is opened.
void TF_Instrucao_Titulo::AbreTitulos(const std::string& Sql) {
  Q_Titulo->Close();
  Q_Titulo->SQL.SetText(Sql);
  LigaParametros(Q_Titulo, "");
  Q_Titulo->Open();
  B_Adiciona->SetEnabled(!Q_Titulo->IsEmpty());
}

// Gives the keys as a list for an IN clause, for example "101, 205". The format "0" writes neither
// decimals nor thousands marks, which would change the meaning of the list.
std::string TF_Instrucao_Titulo::PendentesTexto() const {
  std::string r;
  for (double p : pendentes_) r += (r.empty() ? "" : ", ") + FormatFloat("0", p);
  return r;
}

// Opens the list again after each change of the pending titles. Outside return mode the text is
// rebuilt from sql_apos_pesquisa, so an order given by OrdenaTitulos is dropped; in return mode
// the text stays and keeps its order.
void TF_Instrucao_Titulo::Montar_SQL_Titulo() {
  if (devolucao) {
    // The order's key is known only to the query's own parameter, so it is read before the query
    // is closed and bound again afterwards.
    const Variant pedido = Q_Titulo->Params.FindParam("SEQUENCIAL_PEDIDO")
                               ? Q_Titulo->ParamByName("SEQUENCIAL_PEDIDO").Value()
                               : Variant();
    Q_Titulo->Close();
    if (!pedido.IsNull()) Q_Titulo->ParamByName("SEQUENCIAL_PEDIDO").SetValue(pedido);
    // Bound anew because the id may have been set only after UsaTitulosDevolucao opened the list.
    if (TParam* d = Q_Titulo->Params.FindParam("ID_DEVOLUCAO_PEDIDO"))
      d->SetValue(Variant(id_devolucao_pedido));
    Q_Titulo->Open();
    B_Adiciona->SetEnabled(!Q_Titulo->IsEmpty());
    // Pending titles stay in a return's list. The add refuses those that are already waiting.
    return;
  }
  // The pending titles are left out; their keys are numbers the screen
  // itself read, written as numbers.
  std::string sql = "SELECT * FROM (" + sql_apos_pesquisa + ") X";
  // With keys 101 and 205 pending, the text ends in WHERE "Chave" NOT IN (101, 205). With none
  // pending the clause is left out, because an empty list is not valid SQL.
  if (!pendentes_.empty()) sql += " WHERE \"Chave\" NOT IN (" + PendentesTexto() + ")";
  // The search value lives only in the parameter, which is lost when the text is replaced. It is
  // read first and bound again, so that each refresh repeats the clerk's search.
  const Variant valor =
      Q_Titulo->Params.FindParam("VALOR") ? Q_Titulo->ParamByName("VALOR").Value() : Variant();
  Q_Titulo->Close();
  Q_Titulo->SQL.SetText(sql);
  LigaParametros(Q_Titulo, valor.IsNull() ? std::string() : valor.AsString());
  Q_Titulo->Open();
  B_Adiciona->SetEnabled(!Q_Titulo->IsEmpty());
}

// The list as it stands, ordered by the clicked column: an order given
// before is replaced, the text is wrapped the first time.
void TF_Instrucao_Titulo::OrdenaTitulos(const std::string& Campo) {
  // The column name is written between quotes in the SQL, so a name that itself contains a quote
  // is not accepted.
  if (!Q_Titulo->Active() || Campo.find('"') != std::string::npos) return;
  static const std::string kMarcador = "/* Clausula ORDER BY T */";
  std::string sql = Q_Titulo->SQL.Text();
  // The marker shows where an earlier order begins. A click on Valor and then on Numero cuts the
  // text at the marker and leaves only the order by Numero, with no further wrapping.
  const size_t marca = sql.find(kMarcador);
  if (marca != std::string::npos)
    sql.erase(marca);
  else
    sql = "SELECT * FROM (" + sql + ") X\n";
  sql += kMarcador + "\nORDER BY \"" + Campo + "\"";
  // Saved before the text changes, because the list must run again with the same company, period
  // and search value, even if the clerk has altered the controls since.
  const std::vector<TParameterValue> valores = GuardaParametros(*Q_Titulo);
  Q_Titulo->Close();
  Q_Titulo->SQL.SetText(sql);
  RestauraParametros(*Q_Titulo, valores);
  Q_Titulo->Open();
}

// Gives the select before any column search. The period is tested first, and the species condition
// is added only to the closed-folder select, which has the alias it needs.
std::string TF_Instrucao_Titulo::TextoBase() const {
  if (CheckBox1->Checked())
    return sql_anterior_titulo +
           (RadioEmissao->Checked() ? kSqlFiltroEmissao : kSqlFiltroVencimento);
  if (CheckBox2->Checked())
    return std::string(kSqlTitulosPastaFechada) +
           (CheckBox3->Checked() ? kSqlFiltroEspecieTitulo : "");
  return sql_anterior_titulo;
}

// Returns the SQL and hands the value back through valor, since the text refers to it only as
// :VALOR. The caller has to bind both together.
std::string TF_Instrucao_Titulo::TextoPesquisa(std::string& valor) const {
  std::string sql = TextoBase();
  valor = Word_Search->Text();
  if (RadioMaiuscula->Checked())
    valor = UpperCase(valor);
  else if (RadioMinuscula->Checked())
    valor = LowerCase(valor);
  valor = Trim(valor);
  // An empty search text brings the whole base list, whatever column and operator are chosen.
  if (!valor.empty() && ComboBox1->ItemIndex() >= 0) {
    const std::string coluna = ComboBox1->Text();
    // The column is one of the select's own, written quoted; the value is bound.
    if (coluna.find('"') != std::string::npos) Abort();
    const std::string op = ComboBox2->Text();
    // The value is prepared for the same operator that Predicado writes into the text, so the two
    // calls must receive the same op.
    valor = ValorDoOperador(op, valor);
    // The select is wrapped because the column is one of its quoted captions, such as
    // "Favorecido", and a caption can be filtered only from outside the select that defines it.
    sql = "SELECT * FROM (" + sql + ") P WHERE \"" + coluna + "\"" + Predicado(op);
  }
  return sql;
}

void TF_Instrucao_Titulo::B_PesquisaClick(TObject*) {
  if (devolucao) return;
  std::string valor;
  const std::string sql = TextoPesquisa(valor);
  // Kept as the base for later refreshes, so adding or removing a pending title keeps the search
  // in force.
  sql_apos_pesquisa = sql;
  Q_Titulo->Close();
  Q_Titulo->SQL.SetText(sql);
  // Binds the value although the query is not opened here: Montar_SQL_Titulo picks it up from this
  // parameter before it replaces the text.
  LigaParametros(Q_Titulo, valor);
  Montar_SQL_Titulo();
}

// Each search adds what it finds to the titles gathered under key 0, so
// the list grows with every search; the instruction then goes to them all.
void TF_Instrucao_Titulo::B_PesquisaIncluirClick(TObject*) {
  if (devolucao) return;
  std::string valor;
  filtro_pesquisar_incluir = TextoPesquisa(valor);
  std::string sql = "SELECT * FROM (" + filtro_pesquisar_incluir + ") X";
  // Titles already pending are not gathered again.
  if (!pendentes_.empty()) sql += " WHERE \"Chave\" NOT IN (" + PendentesTexto() + ")";
  // A query of its own does the searching, so the visible list stays untouched until the keys are
  // recorded.
  Owned<TQuery> achados = NovaQuery(sql.c_str());
  LigaParametros(achados.get(), valor);
  achados->Open();
  const bool achou = !achados->IsEmpty();
  for (achados->First(); !achados->Eof(); achados->Next())
    InsereClausulaIn(0, achados->FieldByName("Chave")->Value());
  // Starts from TextoBase and not from the search text, so titles found earlier under another
  // search value stay in the list. The period or folder filter in force still applies to them.
  sql_apos_pesquisa2 =
      "SELECT * FROM (" + TextoBase() +
      ") I WHERE \"Chave\" IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)";
  sql_apos_pesquisa = sql_apos_pesquisa2;
  Montar_SQL_Titulo();
  // A search without a result must not add the titles gathered earlier, which the list may still
  // be showing.
  if (!achou) return;
  // The list now holds the gathered titles that are not yet pending, and the add takes the
  // selected rows, so selecting them all sends the instruction to the whole list.
  DBGrid1DBTableView1->SelectAll();
  B_AdicionaClick(B_PesquisaIncluir);
}

// Forgets the previous instruction before reading the new one, so a refused code does not leave
// the old description or complement type behind.
void TF_Instrucao_Titulo::Edit_InstrucaoExit(TObject*) {
  Lb_Instrucao->Caption = "< Nenhum >";
  tipoComplemento_ = temComplemento_ = campoModificacao_ = Variant();
  if (Trim(Edit_Instrucao->Text()).empty()) return;
  LeTipoInstrucao();
  // Only an instruction that changes the species opens the species field. For any other, the
  // species and its account are emptied, or the add would store an account that does not belong to
  // the instruction.
  const bool especie = campoModificacao_.AsString() == "I";
  HabilitaCampo(Edit_Especie, especie);
  b_especie->SetEnabled(especie);
  if (!especie) {
    Edit_Especie->SetText("");
    Lb_Especie->Caption = "< Nenhum >";
    EdtEmpresaLocal->SetText("");
    Lb_EmpresaLocal->Caption = "";
    LimpaConta();
    Panel_Conta->SetVisible(false);
  }
  // The clerk goes on where the instruction leads: its species, or the
  // search's field list (disabled in return mode, where the focus stays).
  TWinControl* proximo = especie ? static_cast<TWinControl*>(Edit_Especie) : ComboBox1;
  if (proximo->CanFocus()) FocaControle(proximo);
}

// Called when the field is left and again by the add. The second reading is needed because in
// return mode Edit_EspecieExit changes the code without reading its complement type.
void TF_Instrucao_Titulo::LeTipoInstrucao() {
  auto q =
      AbreQuery(kSqlTipo, {{"CODIGO_INSTRUCAO_COBRANCA", Variant(EditNumber(*Edit_Instrucao))}});
  if (q->IsEmpty()) Recusa("Instrução cobrança inválida !", mtError, Edit_Instrucao);
  // A null permission counts as 0 and is refused as well.
  if (ValorOuZero(q->FieldByName("PERMISSAO_USUARIO")->Value()) == 0)
    Recusa("Operação não permitida! Usuário: \"" + UsuarioAtual() +
               "\", não tem permissão na instrução de cobrança: \"" +
               q->FieldByName("DESCRICAO")->AsString() + "\".  Por favor, verifique",
           mtInformation, Edit_Instrucao);
  Lb_Instrucao->Caption = q->FieldByName("DESCRICAO")->AsString();
  tipoComplemento_ = q->FieldByName("TIPO_COMPLEMENTO")->Value();
  temComplemento_ = q->FieldByName("COMPLEMENTO")->Value();
  campoModificacao_ = q->FieldByName("CAMPO_MODIFICACAO")->Value();
}

// Drops the chosen account together with what the screen shows of it. Otherwise the add would
// store an account the clerk no longer sees.
void TF_Instrucao_Titulo::LimpaConta() {
  contaCorrenteSelecionada.limpaDados();
  EdtContaCorrente->SetText("");
  Lb_Conta->Caption = Lb_Banco->Caption = Lb_Agencia->Caption = "";
}

void TF_Instrucao_Titulo::EdtEmpresaLocalExit(TObject*) {
  Lb_EmpresaLocal->Caption = "";
  const std::string texto = Trim(EdtEmpresaLocal->Text());
  if (texto.empty()) return;
  auto q = AbreQuery(kSqlEmpresaLocal, {{"CODIGO_EMPRESA", Variant(StrToFloat(texto))}});
  if (q->IsEmpty()) {
    Atencao("Empresa Local não cadastrada!", EdtEmpresaLocal);
    // Stops the event that left the field, so the action behind it, such as the add, does not go
    // on with an unknown company.
    Abort();
  }
  Lb_EmpresaLocal->Caption = q->FieldByName("RAZAO_SOCIAL")->AsString();
  // The local company also narrows the titles list through :LOCAL, so the list is searched again.
  // A return's list does not depend on it.
  if (!devolucao) B_PesquisaClick(nullptr);
}

// Makes sure an account is chosen that fits the species' bank and the local company. With DoBotao
// the clerk picks from the list; without it the typed number is checked. True means
// contaCorrenteSelecionada holds a loaded account; each refusal gives false, and the callers
// decide whether to abort.
bool TF_Instrucao_Titulo::VerificaContaCorrente(bool DoBotao) {
  // 1. and 2.
  const std::string textoEspecie = Trim(Edit_Especie->Text());
  if (textoEspecie.empty()) return Atencao("Informe a Epécie de Cobrança!", Edit_Especie);
  auto especie =
      AbreQuery(kSqlEspecie, {{"ID_ESPECIE_COBRANCA", Variant(StrToFloat(textoEspecie))}});
  if (especie->IsEmpty()) return Atencao("Espécie de Cobrança não cadastrada!", Edit_Especie);
  const Variant banco = especie->FieldByName("CODIGO_BANCO")->Value();
  if (banco.IsNull()) return Atencao("Banco não informado na Epécie de Cobrança!", Edit_Especie);
  // 3.
  const std::string local = Trim(EdtEmpresaLocal->Text());
  if (local.empty()) {
    MessageDlg("Informe a Empresa Local!", mtInformation, {mbOK});
    FocaControle(EdtEmpresaLocal);
    return false;
  }
  // 4. and 5.
  const std::string numero = Trim(EdtContaCorrente->Text());
  // Binds the four values of kSqlContasEspecie in one place. A null number and a key of 0 each
  // lift their own condition, so the same select serves the full list, a typed number and a single
  // account.
  auto candidatas = [&](const Variant& conta, const Variant& chave) {
    return std::vector<std::pair<std::string, Variant>>{
        {"CODIGO_BANCO", banco},
        {"EMPRESA_LOCAL", Variant(StrToFloat(local))},
        {"NUMERO_CONTA", conta},
        {"CHAVE", chave}};
  };
  Variant chave(0);
  // The account the clerk picked among those of the typed number is kept
  // while the number stays: he is not asked again, and his pick is stored.
  const TContaCorrente& escolhida = contaCorrenteSelecionada;
  // The earlier pick is tested again against the current bank and local company, because either
  // may have changed since. If it no longer fits, the key stays 0 and the typed number alone
  // decides.
  if (!DoBotao && escolhida.getSequencialContaCorrente() > 0 &&
      FormatFloat("0", escolhida.numeroConta) == numero) {
    auto q =
        AbreQuery(kSqlContasEspecie,
                  candidatas(Variant(numero), Variant(escolhida.getSequencialContaCorrente())));
    if (!q->IsEmpty()) chave = q->FieldByName("Chave")->Value();
  }
  // The button lists the accounts of the bank and local company whatever number is typed.
  if (DoBotao) {
    const Variant escolhida =
        PesquisaLista(kSqlContasEspecie, 7, candidatas(Variant(), Variant(0)));
    chave = escolhida.IsNull() ? Variant(0) : escolhida;
  }
  // 6. and 7.
  if (!DoBotao && numero.empty())
    return Atencao(
        "Conta Corrente não Informada!\rPreenchimento obrigatório para Instruções de alteração de Espécie de Cobrança.",
        EdtContaCorrente);
  const auto filtro = candidatas(DoBotao ? Variant() : Variant(numero), chave);
  auto q = AbreQuery(kSqlContasEspecie, filtro);
  if (q->IsEmpty()) {
    // The number stays for the clerk to correct.
    contaCorrenteSelecionada.limpaDados();
    Lb_Conta->Caption = Lb_Banco->Caption = Lb_Agencia->Caption = "";
    return Atencao("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!",
                   EdtContaCorrente);
  }
  // One match needs no question. Several are possible, for instance when two agencies use the same
  // account number, and then the clerk must choose.
  if (q->RecordCount() == 1) {
    chave = q->FieldByName("Chave")->Value();
  } else {
    chave = PesquisaLista(kSqlContasEspecie, 7, filtro);
  }
  // 8.
  contaCorrenteSelecionada.carregaDados(chave);
  // Leaving the list without a choice loads no account. That is a plain false without a message,
  // since the clerk himself gave up.
  if (contaCorrenteSelecionada.getSequencialContaCorrente() <= 0) return false;
  const TContaCorrente& c = contaCorrenteSelecionada;
  Lb_Conta->Caption = c.descricaoConta;
  Lb_Banco->Caption = FormatFloat("0", c.codigoBanco) + " - " + c.nomeBanco;
  Lb_Agencia->Caption = c.codigoAgencia + " - " + c.nomeAgencia;
  // Written in the same format that the test of the kept pick compares with, so the next check
  // recognises this account and does not ask again.
  EdtContaCorrente->SetText(FormatFloat("0", c.numeroConta));
  return true;
}

// Shows the species, and in return mode lets it decide the instruction, since the codes differ
// between species that go to the bank electronically and those that do not.
void TF_Instrucao_Titulo::Edit_EspecieExit(TObject*) {
  if (Trim(Edit_Especie->Text()).empty())
    Recusa("É necessário selecionar uma Espécie Cobrança!", mtWarning, Edit_Especie);
  auto q = AbreQuery(kSqlEspecie, {{"ID_ESPECIE_COBRANCA", Variant(EditNumber(*Edit_Especie))}});
  Lb_Especie->Caption = q->IsEmpty() ? "< Nenhum >" : q->FieldByName("DESCRICAO")->AsString();
  if (devolucao && !q->IsEmpty()) {
    const std::string codigo =
        InstrucaoDaDevolucao(ValorOuZero(q->FieldByName("COBRANCA_ELETRONICA")->Value()) == 1);
    // Without a code for this kind of return, the instruction typed or preset by the wizard stays.
    if (!codigo.empty()) {
      Edit_Instrucao->SetText(codigo);
      // Only the description is refreshed here. The complement type of the new code is read by
      // LeTipoInstrucao when the add runs.
      auto tipo = AbreQuery(kSqlTipo, {{"CODIGO_INSTRUCAO_COBRANCA", Variant(StrToFloat(codigo))}});
      Lb_Instrucao->Caption =
          tipo->IsEmpty() ? "< Nenhum >" : tipo->FieldByName("DESCRICAO")->AsString();
    }
  }
  const bool conta = !q->IsEmpty() && q->FieldByName("TIPO")->AsString() == "CO";
  // Acts only on a change, so moving between two CO species keeps the typed account. The add
  // checks it against the new bank anyway.
  if (conta != Panel_Conta->Visible()) {
    Panel_Conta->SetVisible(conta);
    if (!conta) LimpaConta();
  }
}

// An unknown code is not refused: the label just stays empty, and the search by that species finds
// no title.
void TF_Instrucao_Titulo::Edit_EspecieTituloExit(TObject*) {
  const std::string especie = Trim(Edit_EspecieTitulo->Text());
  if (especie.empty()) {
    Lb_EspecieTitulo->Caption = "";
    return;
  }
  auto q = AbreQuery(kSqlEspecieTitulo, {{"CODIGO_ESPECIE", Variant(especie)}});
  Lb_EspecieTitulo->Caption = q->IsEmpty() ? "" : q->FieldByName("DESCRICAO")->AsString();
}

// Brings the total and the two buttons in line with the pending rows, so it must follow every
// change to Q_Instrucao or valor_total.
void TF_Instrucao_Titulo::AtualizaBotoes() {
  Lb_Total->Caption = FormatFloat("0.00", valor_total);
  const bool pendentes = !Q_Instrucao->IsEmpty();
  B_Remove->SetEnabled(pendentes);
  B_Confirmar->SetEnabled(pendentes);
}

// Takes the screen back to its start after a confirmation, without touching the search. The
// species field is locked again until an instruction asks for it.
void TF_Instrucao_Titulo::Atualiza_Dados() {
  EsvaziaPendentes();
  Edit_Instrucao->SetText("");
  Lb_Instrucao->Caption = "< Nenhum >";
  tipoComplemento_ = temComplemento_ = campoModificacao_ = Variant();
  Edit_Especie->SetText("");
  Lb_Especie->Caption = "< Nenhum >";
  HabilitaCampo(Edit_Especie, false);
  b_especie->SetEnabled(false);
  EdtEmpresaLocal->SetText("");
  Lb_EmpresaLocal->Caption = "";
  LimpaConta();
  Panel_Conta->SetVisible(false);
}

// Empties the pending rows, their keys and their total together. A key left behind in pendentes_
// would keep its title out of the list with no row to remove.
void TF_Instrucao_Titulo::EsvaziaPendentes() {
  if (Q_Instrucao->Active()) Q_Instrucao->Close();
  Q_Instrucao->CreateDataSet();
  // Set again each time, because CreateDataSet follows a close and the format belongs to the field
  // object.
  Q_Instrucao->FieldByName("VALOR")->DisplayFormat = ",0.00";
  pendentes_.clear();
  valor_total = 0;
  AtualizaBotoes();
}

void TF_Instrucao_Titulo::B_AdicionaClick(TObject*) {
  // Adiciona takes no focus: the field still being typed is left first, so
  // that its exit's rules hold for the add (a species typed shows its
  // account panel, whose account is then required). A refusal stops here.
  SetActiveControl(nullptr);
  // 1.
  if (Panel_Conta->Visible() && !VerificaContaCorrente(false)) Abort();
  // 2.
  if (Trim(Edit_Instrucao->Text()).empty())
    Recusa("Instrução cobrança inválida !", mtError, Edit_Instrucao);
  // Read again at this point because the code may have come from the return's species, which sets
  // the text without its type, and because the permission must hold for the code being added.
  LeTipoInstrucao();
  if (Q_Titulo->IsEmpty()) return;
  const bool especie = campoModificacao_.AsString() == "I";
  if (especie && Trim(Edit_Especie->Text()).empty())
    Recusa("É necessário selecionar uma Espécie Cobrança!", mtWarning, Edit_Especie);
  const bool complemento = ValorOuZero(temComplemento_) == 1;
  const std::string tipo = tipoComplemento_.IsNull() ? "" : tipoComplemento_.AsString();
  detalhe_->TipoComplemento = tipo;
  // Type V keeps the complement locked although the instruction has one; the row gets "." or, in
  // return mode, the computed rebate.
  HabilitaCampo(detalhe_->DBEdit_Complemento, complemento && tipo != "V");
  // The mask is emptied for the other types, since the dialog is created once and would otherwise
  // keep the date mask of an earlier instruction.
  detalhe_->DBEdit_Complemento->EditMask = tipo == "D" ? "99/99/0000" : "";
  // The titles the instruction goes to: the selected ones, or the current.
  std::vector<int> linhas;
  TcxGridDBTableView* v = DBGrid1DBTableView1;
  for (int i = 0; i < v->SelectedRowCount(); ++i) linhas.push_back(v->SelectedRows(i).RecNo);
  // With one selected row or none, the current row counts. The grid's selection matters only from
  // two rows on.
  if (linhas.size() <= 1) linhas = {Q_Titulo->RecNo()};
  // In the order of the list, whatever the order they were picked in.
  std::sort(linhas.begin(), linhas.end());
  // The return's titles stay listed while their instructions wait: a title
  // already waiting would take the same instruction twice.
  for (int recno : linhas) {
    // This pass goes through all the chosen titles before the first Append, so a refusal adds none
    // of them.
    Q_Titulo->SetRecNo(recno);
    const double chave = ValorOuZero(Q_Titulo->FieldByName("Chave")->Value());
    if (std::find(pendentes_.begin(), pendentes_.end(), chave) != pendentes_.end())
      Recusa("O título " + Q_Titulo->FieldByName("Numero")->AsString() +
                 " já está na lista de instruções a confirmar!",
             mtWarning);
  }
  // Hold the answers of the only dialog, given for the first title, to be copied to the titles
  // that follow.
  Variant data, textoComplemento, observacao;
  bool primeiro = true;
  for (int recno : linhas) {
    // Also positions the query for ComplementoDevolucao, which reads the current title. The list
    // must not be reopened inside this loop, because the numbers in linhas are valid only for the
    // present result.
    Q_Titulo->SetRecNo(recno);
    Q_Instrucao->Append();
    auto campo = [this](const char* nome) { return Q_Instrucao->FieldByName(nome); };
    campo("SEQUENCIAL_TITULO_RECEBER")->SetValue(Q_Titulo->FieldByName("Chave")->Value());
    campo("NUMERO_TITULO")->SetValue(Q_Titulo->FieldByName("Numero")->Value());
    campo("NUMERO_TITULO_BANCO")->SetValue(Q_Titulo->FieldByName("NUMERO_TITULO_BANCO")->Value());
    campo("DATA_VENCIMENTO")->SetValue(Q_Titulo->FieldByName("Vencimento")->Value());
    campo("VALOR")->SetValue(Q_Titulo->FieldByName("Valor")->Value());
    campo("FAVORECIDO")->SetValue(Q_Titulo->FieldByName("Favorecido")->Value());
    campo("CODIGO_INSTRUCAO_COBRANCA")->SetValue(Variant(EditNumber(*Edit_Instrucao)));
    campo("DESCRICAO_INSTRUCAO")->SetValue(Variant(Lb_Instrucao->Caption));
    campo("DATA")->SetValue(Variant(Date()));
    if (especie) campo("ID_ESPECIE_COBRANCA")->SetValue(Variant(EditNumber(*Edit_Especie)));
    if (contaCorrenteSelecionada.getSequencialContaCorrente() > 0)
      campo("SEQUENCIAL_CONTA_CORRENTE")
          ->SetValue(Variant(contaCorrenteSelecionada.getSequencialContaCorrente()));
    // The three assignments that follow override each other in order: "." for an instruction
    // without a typed complement, then the return's rebate, then the species number.
    // ValorDoComplemento reads "." as 0.
    if (!complemento || tipo == "V") campo("COMPLEMENTO")->SetValue(Variant("."));
    if (devolucao) campo("COMPLEMENTO")->SetValue(Variant(ComplementoDevolucao()));
    // For a change of species the complement is the new species number itself, so there is nothing
    // to ask and no dialog appears.
    if (especie) {
      campo("COMPLEMENTO")->SetValue(Variant(Trim(Edit_Especie->Text())));
      campo("OBSERVACAO")->SetValue(Variant("."));
    } else if (primeiro) {
      // One dialog for all the titles: its answers go to every one.
      if (detalhe_->ShowModal() != mrOk) {
        // Only the first title can get here, so dropping its unposted row leaves the pending list
        // as it was before the add.
        Q_Instrucao->Cancel();
        return;
      }
      // Done before the answers are saved, so that the following titles get the cleaned text too:
      // "1.295,40" reaches every row as "1295,40".
      if ((tipo == "N" || tipo == "V") && !campo("COMPLEMENTO")->IsNull())
        campo("COMPLEMENTO")
            ->SetValue(Variant(ComplementoSemMilhares(campo("COMPLEMENTO")->AsString())));
      data = campo("DATA")->Value();
      textoComplemento = campo("COMPLEMENTO")->Value();
      observacao = campo("OBSERVACAO")->Value();
    } else {
      campo("DATA")->SetValue(data);
      campo("COMPLEMENTO")->SetValue(textoComplemento);
      campo("OBSERVACAO")->SetValue(observacao);
    }
    primeiro = false;
    Q_Instrucao->Post();
    valor_total += ValorOuZero(campo("VALOR")->Value());
    // The key joins pendentes_ only after the row is posted, so the list of keys matches the
    // stored rows even if Post fails.
    pendentes_.push_back(ValorOuZero(campo("SEQUENCIAL_TITULO_RECEBER")->Value()));
  }
  // Reopened once, after the loop. Outside return mode this takes the titles just added out of the
  // upper grid.
  Montar_SQL_Titulo();
  AtualizaBotoes();
}

void TF_Instrucao_Titulo::B_RemoveClick(TObject*) {
  if (Q_Instrucao->IsEmpty()) return;
  // Key and value are read before the deletion, since afterwards the table stands on another row.
  const double chave = ValorOuZero(Q_Instrucao->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value());
  valor_total -= ValorOuZero(Q_Instrucao->FieldByName("VALOR")->Value());
  Q_Instrucao->Delete();
  for (auto it = pendentes_.begin(); it != pendentes_.end(); ++it)
    if (*it == chave) {
      // Erasing makes the iterator invalid, so the loop must end here. One match is enough,
      // because the add refuses a title that is already waiting.
      pendentes_.erase(it);
      break;
    }
  // The removed title is no longer excluded and comes back to the list if it fits the current
  // search.
  Montar_SQL_Titulo();
  AtualizaBotoes();
}

void TF_Instrucao_Titulo::B_ConfirmarClick(TObject*) {
  // Writes each pending row; in the general mode it also recalculates fine and interest. It runs
  // inside NaTransacao below, so an error in one title takes back those before it.
  auto grava = [this] {
    for (Q_Instrucao->First(); !Q_Instrucao->Eof(); Q_Instrucao->Next()) {
      auto campo = [this](const char* nome) { return Q_Instrucao->FieldByName(nome)->Value(); };
      // An account key of 0 is stored as null, meaning that no account was chosen.
      const Variant conta = ValorOuZero(campo("SEQUENCIAL_CONTA_CORRENTE")) > 0
                                ? campo("SEQUENCIAL_CONTA_CORRENTE")
                                : Variant();
      // The key is drawn before the insert because the return's link and confirmadas_ need it as
      // well.
      const Variant instrucao(ProximoSequencial("VORTA_FIN.SQ_INSTRUCAO_TITULO"));
      ExecutaSQL(kSqlInsereInstrucao,
                 {{"SEQUENCIAL_INSTRUCAO_RECEBER", instrucao},
                  {"CODIGO_INSTRUCAO_COBRANCA", campo("CODIGO_INSTRUCAO_COBRANCA")},
                  {"SEQUENCIAL_TITULO_RECEBER", campo("SEQUENCIAL_TITULO_RECEBER")},
                  {"DATA", campo("DATA")},
                  {"COMPLEMENTO", campo("COMPLEMENTO")},
                  {"OBSERVACAO", campo("OBSERVACAO")},
                  {"SEQ_CONTA_CORRENTE", conta}});
      if (devolucao) {
        confirmadas_.push_back(instrucao);
        // Without a return id there is nothing to link to. The key in confirmadas_ still lets
        // FormCloseQuery weigh and undo the instruction.
        if (id_devolucao_pedido != 0)
          ExecutaSQL(kSqlRelacionaInstrucaoDevolucao,
                     {{"id_devolucao_pedido", Variant(id_devolucao_pedido)},
                      {"sequencial_instrucao_receber", instrucao}});
        // Takes the title out of the return's list when it is reopened, so the rebate is not
        // offered a second time.
        InsereClausulaIn(5, campo("SEQUENCIAL_TITULO_RECEBER"));
        continue;
      }
      // Only a change of species goes on from here, since other instructions leave fine and
      // interest alone.
      if (campo("ID_ESPECIE_COBRANCA").IsNull()) continue;
      auto especie =
          AbreQuery(kSqlEspecie, {{"ID_ESPECIE_COBRANCA", campo("ID_ESPECIE_COBRANCA")}});
      if (especie->IsEmpty()) continue;
      auto titulo = AbreQuery(kSqlTituloDaEspecie,
                              {{"SEQUENCIAL_TITULO_RECEBER", campo("SEQUENCIAL_TITULO_RECEBER")}});
      // Fine and interest are recalculated only for an open title of ORIGEM D that moves to a CO
      // species of another bank. In each other case the title keeps its values.
      if (titulo->IsEmpty() || titulo->FieldByName("ORIGEM")->AsString() != "D" ||
          especie->FieldByName("TIPO")->AsString() != "CO" ||
          ValorOuZero(titulo->FieldByName("CODIGO_BANCO")->Value()) ==
              ValorOuZero(especie->FieldByName("CODIGO_BANCO")->Value()))
        continue;
      const double valor = ValorOuZero(titulo->FieldByName("VALOR")->Value());
      const double moraPct = ValorOuZero(especie->FieldByName("PERCENTUAL_MORA_DIARIA")->Value());
      const double multaEsp = ValorOuZero(especie->FieldByName("MULTA")->Value());
      // METODO_C stores the species' percentage itself; otherwise the daily amount is stored. For
      // a title of 1000 and 0.2 percent that means 0.2 against 2.00 a day.
      const double mora = Metodo("CALCULO_MORA") == "METODO_C" ? moraPct : valor * moraPct / 100;
      // Here METODO_C has the opposite effect: it turns the species' figure into an amount, and
      // otherwise the figure is stored unchanged. For a title of 1000 and a MULTA of 2 that means
      // 20 against 2.
      const double multa =
          Metodo("CALCULO_MULTA") == "METODO_C" ? valor * multaEsp / 100 : multaEsp;
      ExecutaSQL(kSqlMultaMora,
                 {{"MULTA", Variant(multa)},
                  {"MORA_DIARIA", Variant(mora)},
                  {"SEQUENCIAL_TITULO_RECEBER", campo("SEQUENCIAL_TITULO_RECEBER")}});
    }
  };
  // In return mode inside the caller's transaction when it holds one.
  const size_t antes = confirmadas_.size();
  try {
    NaTransacao(*Q_Titulo->Database(), grava);
  } catch (...) {
    // The instructions of the failed run are rolled back, so their keys must go too, or the
    // closing check would count them. Those confirmed earlier stay, and the pending rows remain
    // for another try.
    confirmadas_.resize(antes);
    throw;
  }
  // Reached only when the transaction went through, so an error does not cost the clerk the
  // pending rows.
  Atualiza_Dados();
  if (devolucao) {
    // The list still shows the titles confirmed a moment ago, and reopening it drops them, as they
    // are now under key 5. In the general mode the focus goes back to the instruction field for
    // the next batch.
    Montar_SQL_Titulo();
  } else {
    FocaControle(Edit_Instrucao);
  }
  MessageDlg("Operação confirmada !", mtInformation, {mbOK});
}

}  // namespace vorta
