/*
 * Builds and runs the form that turns a receivable title into a complementary one, with its own
 * number, bank, account, due date and value basis, and can undo that or print its boleto. The form
 * opens on the current row of the list behind the detail form, lets the exit handlers and searches
 * keep codes, descriptions and the account id in step, then hands the values to a database
 * package. After each conversion or undo the generated title is read back through the conversion
 * items, and whether a row comes back decides which state the form takes. Viewing and printing
 * work on that generated title, while the conversion and the undo are keyed by the original one.
 */
#include "finance/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include <cmath>

#include "finance/boletos/U_EdocImpressaoBoleto.h"
#include "finance/boletos/U_PlugBoleto.h"
#include "finance/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

// Splits a title number into prefix, instalment and suffix, once "/" and "-" are replaced by the
// company's separator. With "-" as separator, "1234-1" gives INICIO_PARCELA 6 and, having no third
// separator, FIM_PARCELA -1; the prefix length is then 6 - LENGTH(-1) = 4, so PREFIXO is "1234"
// and PARCELA is 1. A number with no separator gives a negative length, hence a null prefix, and
// the whole number becomes the instalment. SUFIXO is filled when a third separator exists.
const char* const kSqlNumeroTitulo = R"sql(
SELECT /*PRG #6085*/ SUBSTR(X2.NUMERO_TITULO,1,X2.INICIO_PARCELA-LENGTH(X2.FIM_PARCELA))PREFIXO, DECODE(SIGN(X2.FIM_PARCELA),1,SUBSTR(X2.NUMERO_TITULO,X2.FIM_PARCELA+2,100))SUFIXO, TO_NUMBER(VORTA.SO_NUMERO(CASE WHEN (X2.FIM_PARCELA < X2.INICIO_PARCELA) THEN TRIM(NVL( SUBSTR( X2.NUMERO_TITULO_FORMATADO, X2.INICIO_PARCELA, 100 ),'1')) ELSE TRIM(NVL( SUBSTR( X2.NUMERO_TITULO_FORMATADO, X2.INICIO_PARCELA, (X2.FIM_PARCELA-X2.INICIO_PARCELA+1) ),'1')) END)) PARCELA, X2.FIM_PARCELA FROM( SELECT X.NUMERO_TITULO, X.NUMERO_TITULO_FORMATADO, (INSTR(X.NUMERO_TITULO_FORMATADO,X.SEPARADOR_SUFIXO_PARCELA,1,1)+1)INICIO_PARCELA, (INSTR(X.NUMERO_TITULO_FORMATADO,X.SEPARADOR_SUFIXO_PARCELA,1,3)-1)FIM_PARCELA, X.SEPARADOR_SUFIXO_PARCELA, X.FORMATO_SUFIXO_PARCELA FROM( SELECT T.NUMERO_TITULO, REPLACE(REPLACE(T.NUMERO_TITULO,'/','-'),'-',P.SEPARADOR_SUFIXO_PARCELA)NUMERO_TITULO_FORMATADO, P.SEPARADOR_SUFIXO_PARCELA, P.FORMATO_SUFIXO_PARCELA FROM VORTA_FIN.TITULO_RECEBER T , VORTA_FIN.PARAMETROS P WHERE T.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL )X )X2
)sql";

// Finds a title that already uses a number for the same company, client and title species. The
// same number under another client does not count as taken.
const char* const kSqlLocalizaTitulo = R"sql(
SELECT T.SEQUENCIAL_TITULO_RECEBER FROM VORTA_FIN.TITULO_RECEBER T WHERE T.NUMERO_TITULO LIKE :NUMERO_TITULO AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA AND T.CODIGO_CLIENTE = :CODIGO_CLIENTE AND T.SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO
)sql";

// Goes from the original title to its conversions and from those to their destination titles, so
// no row means that nothing is generated at the moment. The lookups are outer joined to keep the
// title when one is absent; the joined text is then just " - ", as for a title without a
// correspondent bank.
const char* const kSqlTituloReceberGerado = R"sql(
SELECT T.*, CC.NUMERO_CONTA,
       TO_CHAR(T.CODIGO_EMPRESA_LOCAL) || ' - ' || EL.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM,
       TO_CHAR(T.CODIGO_EMPRESA) || ' - ' || EM.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,
       TO_CHAR(T.SEQUENCIAL_ESPECIE_TITULO) || ' - ' || ES.DESCRICAO DESCRICAO_ESPECIE_TITULO,
       TO_CHAR(T.CODIGO_CLIENTE) || ' - ' || CL.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,
       TO_CHAR(T.CODIGO_CLIENTE_EMITENTE) || ' - ' || EMI.RAZAO_SOCIAL EMITENTE,
       TO_CHAR(T.CODIGO_REPRESENTANTE) || ' - ' || R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE,
       TO_CHAR(T.CODIGO_EMPENHO) || ' - ' || E.DESCRICAO DESCRICAO_EMPENHO,
       TO_CHAR(T.CODIGO_OBJETO_CUSTO) || ' - ' || OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,
       TO_CHAR(T.ID_ESPECIE_COBRANCA) || ' - ' || EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
       TO_CHAR(T.CODIGO_BANCO) || ' - ' || B.NOME NOME_BANCO,
       CC.NUMERO_CONTA || ' - ' || CC.NOME NOME_CONTA_CORRENTE,
       TO_CHAR(T.BANCO_CORRESPONDENTE) || ' - ' || BC.NOME NOME_BANCO_CORRESPONDENTE,
       CCR.NUMERO_CONTA || ' - ' || CCR.NOME NOME_CONTA_CORRES,
       VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ATUALIZADO,
       I.DESCRICAO DESCRICAO_INDICE, SUBSTR(T.OBSERVACAO, 1, 250) DESC_OBSERVACAO
  FROM VORTA_FIN.TITULO_RECEBER T, VORTA_FIS.EMPRESA EL, VORTA_FIS.EMPRESA EM,
       VORTA_FIN.ESPECIE_TITULO ES, VORTA_FIN.CLIENTE CL, VORTA_FIN.CLIENTE EMI,
       VORTA_FIN.REPRESENTANTE R, VORTA_GER.EMPENHO E, VORTA_GER.OBJETO_CUSTO OC,
       VORTA_FIN.ESPECIE_COBRANCA EC, VORTA_FIN.BANCO B, VORTA_FIN.CONTA_CORRENTE CC,
       VORTA_FIN.BANCO BC, VORTA_FIN.CONTA_CORRENTE CCR, VORTA_FIN.INDICE I
 WHERE T.SEQUENCIAL_TITULO_RECEBER IN
       (SELECT D.SEQUENCIAL_TITULO_DESTINO
          FROM VORTA_FIN.ITEM_CONVERSAO_RECEBER D
         WHERE D.SEQUENCIAL_CONVERSAO IN (SELECT O.SEQUENCIAL_CONVERSAO
                                            FROM VORTA_FIN.ITEM_CONVERSAO_RECEBER O
                                           WHERE O.SEQUENCIAL_TITULO_ORIGEM = :sequencial_titulo_receber))
   AND EL.CODIGO_EMPRESA (+) = T.CODIGO_EMPRESA_LOCAL
   AND EM.CODIGO_EMPRESA (+) = T.CODIGO_EMPRESA
   AND ES.SEQUENCIAL_ESPECIE_TITULO (+) = T.SEQUENCIAL_ESPECIE_TITULO
   AND CL.CODIGO_CLIENTE (+) = T.CODIGO_CLIENTE
   AND EMI.CODIGO_CLIENTE (+) = T.CODIGO_CLIENTE_EMITENTE
   AND R.CODIGO_REPRESENTANTE (+) = T.CODIGO_REPRESENTANTE
   AND E.CODIGO_EMPENHO (+) = T.CODIGO_EMPENHO
   AND OC.CODIGO_OBJETO_CUSTO (+) = T.CODIGO_OBJETO_CUSTO
   AND EC.ID_ESPECIE_COBRANCA (+) = T.ID_ESPECIE_COBRANCA
   AND B.CODIGO_BANCO (+) = T.CODIGO_BANCO
   AND CC.SEQUENCIAL_CONTA_CORRENTE (+) = T.SEQUENCIAL_CONTA_CORRENTE
   AND BC.CODIGO_BANCO (+) = T.BANCO_CORRESPONDENTE
   AND CCR.SEQUENCIAL_CONTA_CORRENTE (+) = T.SEQ_CONTA_CORRESPONDENTE
   AND I.CODIGO_INDICE (+) = T.CODIGO_INDICE
)sql";

// A row here has two uses: it blocks the undo, and it makes printing take the reprint path instead
// of opening the boleto dialog.
const char* const kSqlVerificaBoleto = R"sql(
select t.* from vorta_fin.titulo_receber_boleto t where t.sequencial_titulo_receber = :sequencial_titulo_receber
)sql";

// The block commits by itself, so the conversion is permanent once the call returns. The form can
// take it back just through the undo procedure, not by a rollback.
const char* const kSqlGeraComplementar = R"sql(
 begin vorta_fin.pkg_titulo_receber.gera_titulo_complementar(:p_sequencial_titulo_receber, :p_numero_titulo, :p_conta_contabil, :p_especie_cobranca, :p_banco, :p_conta_corrente, :p_data_vencimento, :p_origem_processo, :p_tipo_valor); commit; end;
)sql";

// Expects the key of the original title, not that of the generated one, and commits within the
// block like the generation.
const char* const kSqlExcluiComplementar = R"sql(
 begin vorta_fin.pkg_titulo_receber.exclui_titulo_complementar(:p_sequencial_titulo_receber); commit; end;
)sql";

const char* const kSqlEspecieCobranca = R"sql(
SELECT tipo, codigo_banco, percentual_mora_diaria, multa FROM VORTA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
)sql";

// With a unified chart of accounts the code must also be an account of the title's company, or of
// a company tied to it in FILIAL, and must have no child accounts. A code that misses these
// conditions returns no row.
const char* const kSqlEmpenhoUnificado = R"sql(
Select e.ativo, e.tipo_empenho_financeiro from vorta_ger.empenho e, vorta_fis.conta_contabil cc Where e.codigo_empenho = cc.conta and e.codigo_empenho = :codigo_empenho
   and (cc.codigo_empresa = :codigo_empresa
        or cc.codigo_empresa in (select f.codigo_empresa from vorta_fis.filial f
                                  where f.codigo_empresa_filial = :codigo_empresa))
   and vorta_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0
)sql";

const char* const kSqlEmpenho = R"sql(
Select e.ativo, e.tipo_empenho_financeiro from vorta_ger.empenho e Where e.codigo_empenho = :codigo_empenho
)sql";

// The bank's accounts of the number, through their agencies, within the
// title's local company and its branches when the detail asks for it.
const char* const kSqlContasDoNumero = R"sql(
SELECT COUNT(1) QTDE, MAX(C.SEQUENCIAL_CONTA_CORRENTE) SEQUENCIAL_CONTA_CORRENTE, MAX(C.NOME) NOME
  FROM VORTA_FIN.CONTA_CORRENTE C, VORTA_FIN.AGENCIA A
 WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA
   AND A.CODIGO_BANCO = :CODIGO_BANCO
   AND C.NUMERO_CONTA = :NUMERO_CONTA
   AND (:RESTRINGE = 0 OR C.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
)sql";

// The column order is part of the contract with btnContaCorrenteClick, which asks for column 5,
// the account id. RESTRINGE = 0 switches the company condition off, and 1 limits the list to the
// given company and those linked to it in FILIAL.
const char* const kSqlPesquisaConta = R"sql(
SELECT C.NUMERO_CONTA "Conta", C.NOME "Nome", A.CODIGO_BANCO "Banco", A.NUMERO_AGENCIA "Agência",
       C.SEQUENCIAL_CONTA_CORRENTE "ID"
  FROM VORTA_FIN.CONTA_CORRENTE C, VORTA_FIN.AGENCIA A
 WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA
   AND A.CODIGO_BANCO = :CODIGO_BANCO
   AND (:RESTRINGE = 0 OR C.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
 ORDER BY C.NOME
)sql";

// Offers active, financially enabled codes from groups of type R or I. The caller takes column 2,
// so the code must stay in second place.
const char* const kSqlPesquisaEmpenho = R"sql(
SELECT E.DESCRICAO "Descrição", E.CODIGO_EMPENHO "Código"
  FROM VORTA_GER.EMPENHO E, VORTA_GER.GRUPO_EMPENHO G
 WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
   AND G.TIPO IN ('R', 'I') AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1
 ORDER BY E.CODIGO_EMPENHO
)sql";

// The id comes first here, unlike the bank and empenho searches, and the caller accordingly asks
// for column 1.
const char* const kSqlPesquisaEspecie = R"sql(
SELECT ID_ESPECIE_COBRANCA "Id", DESCRICAO "Descrição" FROM VORTA_FIN.ESPECIE_COBRANCA ORDER BY DESCRICAO
)sql";

const char* const kSqlPesquisaBanco = R"sql(
SELECT NOME "Nome", CODIGO_BANCO "Código" FROM VORTA_FIN.BANCO ORDER BY NOME
)sql";

// The inner join yields no row when the bank has no default account, or when RESTRINGE is 1 and
// that account belongs to an unrelated company. The caller then empties the account fields.
const char* const kSqlContaPadraoBanco = R"sql(
SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.NOME
  FROM VORTA_FIN.BANCO B, VORTA_FIN.CONTA_CORRENTE C
 WHERE C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE
   AND B.CODIGO_BANCO = :CODIGO_BANCO
   AND (:RESTRINGE = 0 OR C.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
)sql";

// Blank or non-numeric text becomes 0, which the form treats as "no code given".
double Numero(const std::string& texto) { return StrToFloatDef(Trim(texto), 0); }

// Closing first makes the new parameter values take effect and forces a fresh read, even when the
// values did not change. That matters after a conversion or undo, where the same key must show a
// new result.
void ReabreComParametros(TQuery* q, const std::vector<std::pair<std::string, Variant>>& valores) {
  q->Close();
  for (const auto& [nome, valor] : valores) q->ParamByName(nome).SetValue(valor);
  q->Open();
}

}  // namespace

// Creates the controls and queries without attaching behaviour; the derived class connects the
// events afterwards. Controls and queries are created with the form as owner.
TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::
    TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(TComponent* owner)
    : TF_Consult_Form5(owner) {
  Caption = "Título a Receber Detalhe - Boleto Complementar";
  B_Gravar = BotaoPlano(this, ToolBar1, "B_Gravar", "&Gravar");
  B_Gravar->Hint = "Gravar boleto complementar";
  B_Gravar->ShowHint = true;
  B_Localiza->SetVisible(false);
  b_grafico->SetVisible(false);
  txtCliente = Rotulo(this, "txtCliente", this, "");
  // Builds an editor with its label and, where the caller passes a pointer to fill, a search
  // button and a description label. The title number passes null for both, having nothing to look
  // up.
  auto campo = [this](const char* nome, const char* rotulo, TSpeedButton** botao,
                      const char* nomeBotao, TLabel** descricao, const char* nomeDescricao) {
    auto* e = make<TEdit>(this, nome, this);
    RotuloDe(this, std::string("lbl") + nome, e, rotulo);
    if (botao) *botao = Botao(this, nomeBotao, this, "", "Pesquisa");
    if (descricao) *descricao = Rotulo(this, nomeDescricao, this, "");
    return e;
  };
  edtTitulo = campo("edtTitulo", "Título", nullptr, "", nullptr, "");
  edtContaContabil = campo("edtContaContabil", "Empenho", &btnContaContabil, "btnContaContabil",
                           &lblContaContabil, "lblDescContaContabil");
  edtEspecieCobranca = campo("edtEspecieCobranca", "Espécie Cobrança", &btnEspecieCobranca,
                             "btnEspecieCobranca", &lblEspecieCobranca, "lblDescEspecieCobranca");
  edtBanco = campo("edtBanco", "Banco", &btnBanco, "btnBanco", &lblBanco, "lblDescBanco");
  edtContaCorrente = campo("edtContaCorrente", "Conta Corrente", &btnContaCorrente,
                           "btnContaCorrente", &lblContaCorrente, "lblDescContaCorrente");
  edtDataVencimento = make<TcxDateEdit>(this, "edtDataVencimento", this);
  RotuloDe(this, "lblDataVencimento", edtDataVencimento, "Vencimento");
  cxRadioGroupValor = make<TRadioGroup>(this, "cxRadioGroupValor", this);
  cxRadioGroupValor->Caption = "Valor";
  cxRadioGroupValor->Items.Add("Aberto");
  cxRadioGroupValor->Items.Add("Atualizado");
  // Preselects the updated value. The derived constructor has not yet set OnClick, so this cannot
  // trigger a read of the title while the form is still being built.
  cxRadioGroupValor->SetItemIndex(1);
  txtValor = Rotulo(this, "txtValor", this, "");

  Q_NumeroTitulo = QueryDaTela(this, "Q_NumeroTitulo", kSqlNumeroTitulo);
  Q_LocalizaTitulo = QueryDaTela(this, "Q_LocalizaTitulo", kSqlLocalizaTitulo);
  Q_TituloReceberGerado = QueryDaTela(this, "Q_TituloReceberGerado", kSqlTituloReceberGerado);
  DS_TituloReceberGerado = FonteDe(this, "DS_TituloReceberGerado", Q_TituloReceberGerado);
  Q_VerificaBoleto = QueryDaTela(this, "Q_VerificaBoleto", kSqlVerificaBoleto);
}

// The owner must be the title detail form: the cast gives null for any other owner, and the
// handlers use detalhe_ without testing it.
TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(TComponent* owner)
    : TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(owner),
      detalhe_(dynamic_cast<TF_Titulo_Receber_Novo_Detalhe*>(owner)) {
  B_Gravar->OnClick = [this](TObject* s) { B_GravarClick(s); };
  b_detalhe->OnClick = [this](TObject* s) { b_detalheClick(s); };
  b_imprime->OnClick = [this](TObject* s) { b_imprimeClick(s); };
  cxRadioGroupValor->OnClick = [this](TObject* s) { cxRadioGroupValorClick(s); };
  edtContaContabil->OnExit = [this](TObject* s) { edtContaContabilExit(s); };
  edtEspecieCobranca->OnExit = [this](TObject* s) { edtEspecieCobrancaExit(s); };
  edtBanco->OnEnter = [this](TObject* s) { edtBancoEnter(s); };
  // The account editor shares the bank's enter handler, so OldCodBanco is also refreshed when
  // focus moves on to the account.
  edtContaCorrente->OnEnter = [this](TObject* s) { edtBancoEnter(s); };
  edtBanco->OnExit = [this](TObject* s) { edtBancoExit(s); };
  edtContaCorrente->OnExit = [this](TObject* s) { edtContaCorrenteExit(s); };
  btnContaContabil->OnClick = [this](TObject* s) { btnContaContabilClick(s); };
  btnEspecieCobranca->OnClick = [this](TObject* s) { btnEspecieCobrancaClick(s); };
  btnBanco->OnClick = [this](TObject* s) { btnBancoClick(s); };
  btnContaCorrente->OnClick = [this](TObject* s) { btnContaCorrenteClick(s); };
  // F3 in an editor is its lookup, while the lookup may be used.
  for (auto [editor, botao] :
       {std::pair{edtContaContabil, btnContaContabil},
        std::pair{edtEspecieCobranca, btnEspecieCobranca}, std::pair{edtBanco, btnBanco},
        std::pair{edtContaCorrente, btnContaCorrente}})
    editor->OnKeyDown = [b = botao](TObject*, Word& key, TShiftState) {
      // The enabled test keeps F3 from getting round a locked bank: when the collection species
      // dictates the bank, its button is disabled and the key does nothing.
      if (key == VK_F3 && b->Enabled()) b->Click();
    };
}

// Gives the list's own query by reference, not a copy, so values come from whichever row the list
// is on. That row must stay the same while this form is open, since saving, undoing and printing
// all read the key from it again.
TQuery& TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Titulo() const {
  return *detalhe_->Lista()->Q_Titulo_Receber;
}

// Fills the editors straight from the title row, without running the exit handlers, so the title's
// own bank and account are shown instead of the bank's default account.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormShow(TObject* Sender) {
  TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormShow(Sender);
  TQuery& t = Titulo();
  txtCliente->Caption = t.FieldByName("CODIGO_CLIENTE")->AsString() + " - " +
                        t.FieldByName("RAZAO_SOCIAL_CLIENTE")->AsString();
  edtContaContabil->SetText(t.FieldByName("CODIGO_EMPENHO")->AsString());
  lblContaContabil->Caption = t.FieldByName("DESCRICAO_EMPENHO")->AsString();
  edtEspecieCobranca->SetText(t.FieldByName("ID_ESPECIE_COBRANCA")->AsString());
  lblEspecieCobranca->Caption = t.FieldByName("DESCRICAO_ESPECIE_COBRANCA")->AsString();
  // One flag picks the source for bank, account number, account id and both descriptions, because
  // they must describe the same account. A null or zero correspondent bank selects the title's own
  // bank.
  const bool correspondente = ValorOuZero(t.FieldByName("BANCO_CORRESPONDENTE")->Value()) != 0;
  edtBanco->SetText(
      t.FieldByName(correspondente ? "BANCO_CORRESPONDENTE" : "CODIGO_BANCO")->AsString());
  edtContaCorrente->SetText(
      t.FieldByName(correspondente ? "NUMERO_CONTA_CORRES" : "NUMERO_CONTA")->AsString());
  v_sequencial_conta_corrente = ValorOuZero(
      t.FieldByName(correspondente ? "SEQ_CONTA_CORRESPONDENTE" : "SEQUENCIAL_CONTA_CORRENTE")
          ->Value());
  lblBanco->Caption =
      t.FieldByName(correspondente ? "NOME_BANCO_CORRESPONDENTE" : "NOME_BANCO")->AsString();
  lblContaCorrente->Caption =
      t.FieldByName(correspondente ? "NOME_CONTA_CORRES" : "NOME_CONTA_CORRENTE")->AsString();
  // Called by hand so that the amount is shown at once for the option already selected.
  cxRadioGroupValorClick(cxRadioGroupValor);
  // Dates are numbers whose fraction is the time of day, so flooring compares whole days. The
  // proposed due date is never before the server's today: a title due on the 10th and opened on
  // the 15th proposes the 15th, while one due on the 20th keeps the 20th.
  const double hoje = std::floor(DataHoraServidor().Value);
  const double vencimento = std::floor(t.FieldByName("DATA_VENCIMENTO")->AsFloat());
  edtDataVencimento->SetText(FormatDateTime("dd/mm/yyyy", TDateTime(std::max(hoje, vencimento))));
  v_numero_titulo = ProximoNumeroTitulo(t.FieldByName("CHAVE")->AsFloat());
  edtTitulo->SetText(v_numero_titulo);
  // Detail and print need a generated title, so they stay off until a conversion made here
  // succeeds.
  b_detalhe->SetEnabled(false);
  b_imprime->SetEnabled(false);
  B_Gravar->SetEnabled(true);
}

// Closes the form's own four queries. The title list and the sales parameters belong to the detail
// form and are left open.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormClose(TObject* Sender,
                                                                   TCloseAction& Action) {
  TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormClose(Sender, Action);
  for (TQuery* q : {Q_NumeroTitulo, Q_LocalizaTitulo, Q_TituloReceberGerado, Q_VerificaBoleto})
    q->Close();
}

// Changes the displayed amount and nothing else. The save does not send this figure but a code for
// the chosen option, using the same test on index 0, so the order of the radio items matters in
// both places.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::cxRadioGroupValorClick(TObject*) {
  const char* coluna = cxRadioGroupValor->ItemIndex() == 0 ? "VALOR_ABERTO" : "VALOR_ATUALIZADO";
  txtValor->Caption = FormatFloat("###,###,##0.00", Titulo().FieldByName(coluna)->AsFloat());
}

// Walks from title to title until it meets a free number. If title "1234-1" leads to instalment 2
// and that number is taken by the same company, client and species, the title found becomes the
// new starting point and instalment 3 is tried. The result is a proposal and reserves nothing in
// the database.
std::string TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::ProximoNumeroTitulo(double Chave) {
  TQuery& t = Titulo();
  const Variant empresa = t.FieldByName("CODIGO_EMPRESA")->Value();
  for (;;) {
    ReabreComParametros(Q_NumeroTitulo, {{"SEQUENCIAL", Variant(Chave)}});
    const double parcela = NumeroCampo(Q_NumeroTitulo, "PARCELA") + 1;
    const std::string prefixo = Q_NumeroTitulo->FieldByName("PREFIXO")->AsString();
    // With no prefix the incremented number itself serves as the base: "1234" has PARCELA 1234, so
    // the base becomes "1235".
    const std::string base = Trim(prefixo).empty() ? FormatFloat("0", parcela) : prefixo;
    std::string numero = FormataNumeroTituloReceber(base, "", "", Variant(parcela), empresa);
    const std::string sufixo = Q_NumeroTitulo->FieldByName("SUFIXO")->AsString();
    // The suffix was split off by the query and has to be put back before the search, otherwise
    // the lookup would test a different number from the one returned.
    if (!sufixo.empty()) numero += "/" + sufixo;
    ReabreComParametros(
        Q_LocalizaTitulo,
        {{"NUMERO_TITULO", Variant(numero)},
         {"CODIGO_EMPRESA", empresa},
         {"CODIGO_CLIENTE", t.FieldByName("CODIGO_CLIENTE")->Value()},
         {"SEQUENCIAL_ESPECIE_TITULO", t.FieldByName("SEQUENCIAL_ESPECIE_TITULO")->Value()}});
    if (Q_LocalizaTitulo->IsEmpty()) return numero;
    // Continuing from the title that occupies the number makes the next round parse that title's
    // instalment, so the count moves forward instead of proposing the same number again.
    Chave = NumeroCampo(Q_LocalizaTitulo, "SEQUENCIAL_TITULO_RECEBER");
  }
}

// Shows the description first and then checks that the code may be used. The configuration decides
// whether it is checked as a ledger account of the company or as a plain empenho, and the messages
// follow that choice.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaContabilExit(TObject*) {
  const std::string codigo = Trim(edtContaContabil->Text());
  if (codigo.empty()) return;
  lblContaContabil->Caption =
      BuscaValorCampo("VORTA_GER.EMPENHO", "descricao", "codigo_empenho", Variant(Numero(codigo)))
          .AsString();
  const bool unificado = ValorOuZero(ValorConfiguracao("plano_contas_unificado")) == 1;
  Owned<TQuery> e =
      unificado ? AbreQuery(kSqlEmpenhoUnificado,
                            {{"codigo_empenho", Variant(Numero(codigo))},
                             {"codigo_empresa", Titulo().FieldByName("CODIGO_EMPRESA")->Value()}})
                : AbreQuery(kSqlEmpenho, {{"codigo_empenho", Variant(Numero(codigo))}});
  // A code that the query does not return passes without a message; the two refusals below concern
  // codes that were found.
  if (e->IsEmpty()) return;
  const char* desativado = unificado ? "Conta Contábil Desativada!!" : "Empenho Desativado!!";
  const char* financeiro = unificado ? "Conta Contábil não ativada para Financeiro!!"
                                     : "Empenho não ativado para Financeiro!!";
  if (NumeroCampo(e.get(), "ativo") == 0) Recusa(desativado, mtWarning, edtContaContabil);
  if (NumeroCampo(e.get(), "tipo_empenho_financeiro") == 0)
    Recusa(financeiro, mtWarning, edtContaContabil);
}

// Applies the consequences of a new collection species: the account is cleared, and a species of
// type CO may impose its bank and lock the field.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtEspecieCobrancaExit(TObject*) {
  const std::string id = Trim(edtEspecieCobranca->Text());
  if (id.empty()) {
    lblEspecieCobranca->Caption = "< Todos >";
    return;
  }
  lblEspecieCobranca->Caption = BuscaValorCampo("VORTA_FIN.Especie_Cobranca", "Descricao",
                                                "id_especie_cobranca", Variant(Numero(id)))
                                    .AsString();
  // The id, number and description are cleared together because the id is what gets saved, and it
  // must not outlive the number on screen.
  v_sequencial_conta_corrente = 0;
  edtContaCorrente->SetText("");
  lblContaCorrente->Caption = "";
  Owned<TQuery> e = AbreQuery(kSqlEspecieCobranca, {{"ID_ESPECIE_COBRANCA", Variant(Numero(id))}});
  // The species dictates the bank when its type is CO and the title has no correspondent bank.
  // With a correspondent bank the field stays open.
  const bool fixa = !e->IsEmpty() && e->FieldByName("tipo")->AsString() == "CO" &&
                    ValorOuZero(Titulo().FieldByName("BANCO_CORRESPONDENTE")->Value()) == 0;
  if (fixa) {
    edtBanco->SetText(e->FieldByName("codigo_banco")->AsString());
    // The exit handler loads the name and, if configured, the default account of the imposed bank,
    // comparing it with the earlier OldCodBanco. Only then is the enter handler run to make this
    // bank the new reference; in the reverse order both codes would be equal and the account would
    // never be loaded.
    edtBancoExit(edtBanco);
    edtBancoEnter(edtBanco);
  }
  edtBanco->SetEnabled(!fixa);
  edtBanco->Color = fixa ? clBtnFace : clWindow;
  btnBanco->SetEnabled(!fixa);
}

// Remembers the bank before an edit, so that the exit handler can tell a real change from merely
// passing through the field. It must run before the text is replaced by code.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoEnter(TObject*) {
  OldCodBanco = Numero(edtBanco->Text());
}

// Validates the bank and, when the configuration asks for it, swaps the account for that bank's
// default. Code 0 or empty text clears the bank name and leaves the account fields alone.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoExit(TObject*) {
  const double banco = Numero(edtBanco->Text());
  if (banco == 0) {
    NewCodBanco = 0;
    lblBanco->Caption = "";
    return;
  }
  const Variant nome = BuscaValorCampo("VORTA_FIN.BANCO", "NOME", "CODIGO_BANCO", Variant(banco));
  if (nome.IsNull()) Recusa("Banco inválido! Verifique!", mtWarning, edtBanco);
  lblBanco->Caption = nome.AsString();
  NewCodBanco = banco;
  // An unchanged bank must not overwrite an account the user picked. Entering with 10 and leaving
  // with 10 stops here; leaving with 20 replaces the account by the default of bank 20, or by
  // nothing if it has none.
  if (ValorOuZero(ValorConfiguracao("conta_corrente_titulo_receber")) != 1 ||
      NewCodBanco == OldCodBanco)
    return;
  Owned<TQuery> conta =
      AbreQuery(kSqlContaPadraoBanco,
                {{"CODIGO_BANCO", Variant(banco)},
                 {"RESTRINGE", Variant(detalhe_->nUtilizaEmpresaLocal == 1 ? 1.0 : 0.0)},
                 {"CODIGO_EMPRESA", Titulo().FieldByName("CODIGO_EMPRESA")->Value()}});
  v_sequencial_conta_corrente =
      conta->IsEmpty() ? 0 : NumeroCampo(conta.get(), "SEQUENCIAL_CONTA_CORRENTE");
  edtContaCorrente->SetText(conta->IsEmpty() ? "" : conta->FieldByName("NUMERO_CONTA")->AsString());
  lblContaCorrente->Caption = conta->IsEmpty() ? "" : conta->FieldByName("NOME")->AsString();
}

// Counts the accounts of the current bank with this number and, when there is exactly one, also
// adopts its id and name. With none or several, the id is left as it was and the caller must
// decide. The parameter hides the helper function Numero, which is why the bank code is converted
// with StrToFloatDef directly.
int TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::ContasDoNumero(const std::string& Numero) {
  Owned<TQuery> q =
      AbreQuery(kSqlContasDoNumero,
                {{"CODIGO_BANCO", Variant(vorta::StrToFloatDef(Trim(edtBanco->Text()), 0))},
                 {"NUMERO_CONTA", Variant(Numero)},
                 {"RESTRINGE", Variant(detalhe_->nUtilizaEmpresaLocal == 1 ? 1.0 : 0.0)},
                 {"CODIGO_EMPRESA", Titulo().FieldByName("CODIGO_EMPRESA_LOCAL")->Value()}});
  // The query is a pure aggregate and so returns one row even without matches, with QTDE 0. MAX
  // identifies the account just when a single one was counted, hence the test below.
  const int n = static_cast<int>(NumeroCampo(q.get(), "QTDE"));
  if (n == 1) {
    v_sequencial_conta_corrente = NumeroCampo(q.get(), "SEQUENCIAL_CONTA_CORRENTE");
    lblContaCorrente->Caption = q->FieldByName("NOME")->AsString();
  }
  return n;
}

// Resolves the typed number to an account id. One match is adopted by ContasDoNumero, while
// several send the user to the search, since the number alone cannot tell them apart.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaCorrenteExit(TObject*) {
  const std::string numero = Trim(edtContaCorrente->Text());
  if (numero.empty() || Numero(numero) == 0) {
    v_sequencial_conta_corrente = 0;
    lblContaCorrente->Caption = "";
    return;
  }
  try {
    if (ContasDoNumero(numero) < 2) {
      if (v_sequencial_conta_corrente == 0) lblContaCorrente->Caption = "";
      return;
    }
    MessageDlg(
        "Existem várias contas correntes com o número informado..\n Informe a conta corrente "
        "desejada na pesquisa a seguir!",
        mtWarning, {mbOK});
    btnContaCorrenteClick(btnContaCorrente);
    // The search sets the id to zero before it opens, so zero here means that it was cancelled.
    // The ambiguous number is then removed, and the save will refuse the empty field.
    if (v_sequencial_conta_corrente == 0) {
      edtContaCorrente->SetText("");
      lblContaCorrente->Caption = "";
    }
  } catch (const EAbort&) {
    // An abort is passed on before the general handler is reached, leaving the account id as it
    // stands.
    throw;
  } catch (const std::exception&) {
    // After a failed lookup the id may belong to an earlier number, so it is dropped before the
    // error goes on.
    v_sequencial_conta_corrente = 0;
    throw;
  }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaContabilClick(TObject*) {
  const Variant codigo = F_PesquisaGlobal5->Open(kSqlPesquisaEmpenho, 2, "", pgWordSearch, 1, 1);
  if (codigo.IsNull()) return;
  edtContaContabil->SetText(codigo.AsString());
  // Setting the text from code does not count as leaving the editor, so the exit handler is called
  // to apply the same description and checks as for a typed code.
  edtContaContabilExit(edtContaContabil);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnEspecieCobrancaClick(TObject*) {
  const Variant id = F_PesquisaGlobal5->Open(kSqlPesquisaEspecie, 1, "", pgWordSearch, 1, 2);
  if (id.IsNull()) return;
  edtEspecieCobranca->SetText(id.AsString());
  // Running the exit handler also clears the account and decides whether the bank is locked,
  // exactly as for a typed id.
  edtEspecieCobrancaExit(edtEspecieCobranca);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnBancoClick(TObject*) {
  // The button can be pressed without the editor having been entered, so the current bank is
  // recorded here. Otherwise the exit handler would compare the choice with an outdated code.
  edtBancoEnter(edtBanco);
  const Variant codigo = F_PesquisaGlobal5->Open(kSqlPesquisaBanco, 2, "", pgWordSearch, 1, 1);
  if (codigo.IsNull()) return;
  edtBanco->SetText(codigo.AsString());
  edtBancoExit(edtBanco);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaCorrenteClick(TObject*) {
  // Zeroed before the search so that a cancelled one leaves 0, which edtContaCorrenteExit relies
  // on to recognise it.
  v_sequencial_conta_corrente = 0;
  const Variant id = F_PesquisaGlobal5->Open(
      kSqlPesquisaConta, 5, "", pgWordSearch, 1, 2,
      {{"CODIGO_BANCO", Variant(Numero(edtBanco->Text()))},
       {"RESTRINGE", Variant(detalhe_->nUtilizaEmpresaLocal == 1 ? 1.0 : 0.0)},
       {"CODIGO_EMPRESA", Titulo().FieldByName("CODIGO_EMPRESA_LOCAL")->Value()}});
  if (id.IsNull()) return;
  v_sequencial_conta_corrente = id.AsFloat();
  // The search returns just the id, so the number and name are fetched by it. The id is unique
  // where the number may not be.
  edtContaCorrente->SetText(
      BuscaValorCampo("VORTA_FIN.CONTA_CORRENTE", "NUMERO_CONTA", "SEQUENCIAL_CONTA_CORRENTE", id)
          .AsString());
  lblContaCorrente->Caption =
      BuscaValorCampo("VORTA_FIN.CONTA_CORRENTE", "NOME", "SEQUENCIAL_CONTA_CORRENTE", id)
          .AsString();
}

// Reads the generated title again by the original title's key. Callers use an empty result to
// learn that no conversion exists.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::ReabreGerado() {
  ReabreComParametros(Q_TituloReceberGerado,
                      {{"sequencial_titulo_receber", Titulo().FieldByName("CHAVE")->Value()}});
  // The formats are set after opening, when the fields can be looked up; FindField gives null for
  // an absent column, which is then skipped. Amounts show two decimals and the daily late charge
  // four, since it can be a small fraction.
  for (const char* c : {"VALOR", "ABATIMENTO", "DESCONTO", "MULTA", "VALOR_ATUALIZADO"})
    if (TField* f = Q_TituloReceberGerado->FindField(c)) f->DisplayFormat = ",0.00";
  if (TField* f = Q_TituloReceberGerado->FindField("MORA_DIARIA")) f->DisplayFormat = ",0.0000";
}

// One button does both jobs, and its caption is the state: "&Gravar" generates, anything else
// undoes. Changing that text, even its accelerator mark, changes which branch runs.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::B_GravarClick(TObject*) {
  // Taking the focus away makes the editor in use run its exit handler before the values are read.
  // Without it, a code typed just before a shortcut key could be saved with the previous account
  // id.
  SetActiveControl(nullptr);
  TQuery& t = Titulo();
  const Variant chave = t.FieldByName("CHAVE")->Value();
  if (B_Gravar->Caption == "&Gravar") {
    const double banco = Numero(edtBanco->Text());
    // Checked again here because the field may never have been entered. The save goes straight on
    // after these checks, so it relies on Recusa leaving the method.
    if (BuscaValorCampo("VORTA_FIN.BANCO", "CODIGO_BANCO", "CODIGO_BANCO", Variant(banco)).IsNull())
      Recusa("Banco inválido! Verifique!", mtWarning, edtBanco);
    // The count also refreshes the account id when a single account has the number. With several,
    // the id stays as the search set it, so a shared number is accepted here.
    if (Trim(edtContaCorrente->Text()).empty() ||
        ContasDoNumero(Trim(edtContaCorrente->Text())) == 0)
      Recusa("Número da conta inválido ou não pertence ao Banco! Verifique!", mtWarning,
             edtContaCorrente);
    // The parameters are built before the call, so text that StrToDate cannot convert raises an
    // error with nothing yet written. The amount is not passed: VA stands for the open value and
    // VT for the updated one.
    ExecutaSQL(kSqlGeraComplementar,
               {{"p_sequencial_titulo_receber", chave},
                {"p_numero_titulo", Variant(edtTitulo->Text())},
                {"p_conta_contabil", Variant(Numero(edtContaContabil->Text()))},
                {"p_especie_cobranca", Variant(Numero(edtEspecieCobranca->Text()))},
                {"p_banco", Variant(banco)},
                {"p_conta_corrente", Variant(v_sequencial_conta_corrente)},
                {"p_data_vencimento", Variant(StrToDate(edtDataVencimento->Text()))},
                {"p_origem_processo", Variant(v_origem_processo)},
                {"p_tipo_valor", Variant(cxRadioGroupValor->ItemIndex() == 0 ? "VA" : "VT")}});
    // The result is judged by reading the database, not by the call having returned. If no
    // generated title appears, the form stays ready to save and shows no success message.
    ReabreGerado();
    if (Q_TituloReceberGerado->IsEmpty()) return;
    MessageDlg("Conversão realizada com sucesso! Gerado a Chave " +
                   Q_TituloReceberGerado->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsString(),
               mtInformation, {mbOK});
    B_Gravar->Caption = "&Desfazer";
    b_detalhe->SetEnabled(true);
    b_imprime->SetEnabled(true);
    return;
  }
  if (MessageDlg("Deseja realmente desfazer a Conversão do Título?", mtConfirmation, mbYesNo) !=
      mrYes)
    return;
  // The generated title's key is needed for the boleto check, and it is read afresh so the check
  // concerns the title that exists now.
  ReabreGerado();
  ReabreComParametros(Q_VerificaBoleto,
                      {{"sequencial_titulo_receber",
                        Q_TituloReceberGerado->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value()}});
  // This must come before the deletion, which commits on its own and could not be taken back by a
  // later refusal.
  if (!Q_VerificaBoleto->IsEmpty())
    Recusa("Operação não permitida o boleto já foi impresso!", mtError);
  ExecutaSQL(kSqlExcluiComplementar, {{"p_sequencial_titulo_receber", chave}});
  ReabreGerado();
  // A row still present means the undo did not take effect, so the caption and the buttons stay in
  // their undo state.
  if (!Q_TituloReceberGerado->IsEmpty()) return;
  MessageDlg("Conversão desfeita com sucesso!", mtInformation, {mbOK});
  B_Gravar->Caption = "&Gravar";
  b_detalhe->SetEnabled(false);
  b_imprime->SetEnabled(false);
}

// Refreshes the shared query and shows it through its data source, so the window displays the row
// this form holds. The window is released when the method ends.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_detalheClick(TObject*) {
  ReabreGerado();
  Owned<TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza> vista(
      make<TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza>(
          this, "F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza", nullptr, DS_TituloReceberGerado));
  vista->ShowModal();
}

// Chooses among three ways to print the generated title. Without a boleto row the boleto dialog
// opens; with one, the remittance type decides between printing the existing boleto directly and
// going through the PlugBoleto routines.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_imprimeClick(TObject*) {
  TQuery& t = Titulo();
  // Loads the sales parameters of the title's company into the detail form's query; the dialog
  // option set at the end depends on them.
  ReabreComParametros(detalhe_->Q_ParametrosVenda,
                      {{"codigo_empresa", t.FieldByName("CODIGO_EMPRESA")->Value()}});
  ReabreGerado();
  if (Q_TituloReceberGerado->IsEmpty()) return;
  TQuery& g = *Q_TituloReceberGerado;
  const double gerado = g.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
  ReabreComParametros(Q_VerificaBoleto, {{"sequencial_titulo_receber", Variant(gerado)}});
  if (!Q_VerificaBoleto->IsEmpty()) {
    const std::string TipoParametrizacao = TipoRemessaTitulo(gerado);
    // Types other than PM and PA print the boleto already generated, and the method ends there.
    if (TipoParametrizacao != "PM" && TipoParametrizacao != "PA") {
      Owned<TF_eDocImpressaoBoleto> gerador(make<TF_eDocImpressaoBoleto>(this));
      gerador->Empresa = t.FieldByName("CODIGO_EMPRESA")->AsFloat();
      gerador->ImprimeBoletoGerado(gerado, true);
      return;
    }
    // List 10 is shared working storage for the query that follows. It is emptied first so that
    // titles left from an earlier use are not registered and printed together with this one.
    LimpaClausulaIn(10);
    InsereClausulaIn(10, Variant(gerado));
    // The registration road records nothing in the title's boleto list.
    Owned<TQuery> Q_ParametrosPlugBoleto =
        TitulosPlugBoleto(10, 0, TDateTime(std::floor(DataHoraServidor().Value)));
    Owned<TQuery> Q_Obs_Banco = ObservacaoPlugBoleto(*Q_ParametrosPlugBoleto);
    IncluiBoletosPlugBoleto(*Q_ParametrosPlugBoleto, *Q_Obs_Banco, nullptr);
    Owned<TQuery> Q_SolicitaPlugBoleto = SolicitaPlugBoleto(gerado);
    ImprimeBoletosPlugBoleto(*Q_SolicitaPlugBoleto, "Print", "", nullptr);
    return;
  }
  // As on opening the form, a correspondent account takes precedence over the title's own, but
  // here the test is on the account id being null.
  const bool correspondente = !g.FieldByName("SEQ_CONTA_CORRESPONDENTE")->IsNull();
  const Variant conta =
      g.FieldByName(correspondente ? "SEQ_CONTA_CORRESPONDENTE" : "SEQUENCIAL_CONTA_CORRENTE")
          ->Value();
  Owned<TF_Titulo_Receber_Novo_Detalhe_Boleto> dialogo(
      make<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this));
  // The account and collection species must pass this check before the dialog is shown. On refusal
  // the method returns and the unused dialog is released with its owner variable.
  if (!VerificaHomologacaoBoleto(g.FieldByName("NUMERO_CONTA")->AsString(), true,
                                 g.FieldByName("ID_ESPECIE_COBRANCA")->Value(), conta))
    return;
  F_Titulo_Receber_Novo_Detalhe_Boleto = dialogo.get();
  // The key, original due date and value option are set before ShowModal, which does not return
  // until the dialog is closed.
  dialogo->setSequencialTitulo(gerado);
  dialogo->DataVencimentoOriginal = g.FieldByName("DATA_VENCIMENTO_ORIGINAL")->AsDateTime();
  dialogo->habilitaOpcaoValorDocumento(
      NumeroCampo(detalhe_->Q_ParametrosVenda, "DESCONTO_ABATIMENTO_BOLETO") == 1);
  dialogo->ShowModal();
}

}  // namespace vorta
