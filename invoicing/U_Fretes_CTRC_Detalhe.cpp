/*
 * Builds and runs the entry form of one freight document, bound to the record that the owning list
 * has in focus. The constructor makes the controls and the carried notes' query, then
 * CriaPesquisas gives the code fields a search button and F3. FormShow fills the labels by calling
 * the same exit handlers the clerk triggers, and gives a new document its key, number and series.
 * While typing, the handlers look codes up and copy names, addresses, plates and prices into the
 * record, from which Calcula_Total derives base and total. ConfereGravacao is the last gate: it
 * refuses or asks, and aborts the save when not satisfied.
 */
#include "invoicing/U_Fretes_CTRC_Detalhe.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoSQL.h"
#include "invoicing/U_Frete_CTRC_Nota.h"
#include "invoicing/U_Fretes_CTRC.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/MemTable.h"
#include "platform/ui/Keys.h"

namespace vorta {

// The destructor resets this pointer only when it still points to the form being destroyed, so a
// form opened later keeps its own value.
TF_Fretes_CTRC_Detalhe* F_Fretes_CTRC_Detalhe = nullptr;

namespace {

// The searches of the fields. Entities of the types the user's setup
// allows; an entity's rural properties and the company's freight prices
// take the entity and the company (read from the record, never typed)
// written into the text, as the search binds only what the clerk types.
const char* const kPesquisaEntidades = R"sql(
SELECT /*PRG# 5129*/ DISTINCT E.ID_ENTIDADE "Entidade", E.NOME "Razão Social",
       E.FANTASIA "Fantasia", E.CPF_CNPJ "CPF / CNPJ"
  FROM VORTA_VEN.ENTIDADE E, VORTA_VEN.RELACIONAMENTO_ENTIDADE R
 WHERE R.ID_ENTIDADE = E.ID_ENTIDADE
   AND R.ID_TIPO_ENTIDADE IN
       (SELECT I.ID_TIPO_ENTIDADE
          FROM VORTA_VEN.ITEM_SETUP_ENTIDADE I, VORTA_VEN.SETUP_ENTIDADE S
         WHERE I.ID_SETUP_ENTIDADE = S.ID_SETUP_ENTIDADE
           AND S.USERNAME = USER)
 ORDER BY 2
)sql";

const char* const kPesquisaCidades = R"sql(
SELECT /*PRG# 5129*/ ID_CIDADE "Código", DESCRICAO "Cidade", UF "UF"
  FROM VORTA_FIN.CIDADE
 ORDER BY DESCRICAO
)sql";

// The (+) outer joins keep a property in the list when its postal code or town is not on file; its
// town and state then come out empty. The key is the fourth column, which is why the searches that
// use this text ask for result column 4. The :ID_ENTIDADE here is replaced by a number in the text
// before the search runs.
const char* const kPesquisaPropriedades = R"sql(
SELECT /*PRG# 5129*/ P.DESCRICAO "Propriedade", C.DESCRICAO "Cidade",
       C.UF "UF", P.ID_PROPRIEDADE_RURAL "id_propriedade_rural"
  FROM VORTA_PEC.PROPRIEDADE_RURAL P, VORTA_FIN.CEP CE, VORTA_FIN.CIDADE C
 WHERE CE.CEP (+) = P.CEP
   AND C.ID_CIDADE (+) = CE.CODIGO_CIDADE
   AND P.ID_ENTIDADE = :ID_ENTIDADE
 ORDER BY 1, 2
)sql";

// Read by the exits of both sender and recipient. TIPO_ENTIDADE is used for the recipient only,
// where it decides whether the address may be typed by hand.
const char* const kEntidade = R"sql(
SELECT NOME, ENDERECO, NUMERO, CIDADE, UF, CPF_CNPJ, RG_INSCRICAO, TIPO_ENTIDADE
  FROM VORTA_VEN.ENTIDADE
 WHERE ID_ENTIDADE = :ID_ENTIDADE
)sql";

// NVL counts a nature with no situation as 'A', so only those marked 'I' are left out. Without it
// a null would fail the comparison and the row would vanish from the search.
const char* const kPesquisaNaturezas = R"sql(
SELECT /*PRG# 5129*/ ID_NATUREZA_CARGA "Código", DESCRICAO "Descrição"
  FROM VORTA_PEC.NATUREZA_CARGA
 WHERE NVL(SITUACAO, 'A') <> 'I'
 ORDER BY 1
)sql";

// The codes 1, 2 and 3 shown as text here are the ones RG_TipoFrete stores in TIPO_PRECO; a new
// kind has to be added in both places. The company is written into the text when the search runs.
const char* const kPesquisaPrecos = R"sql(
SELECT /*PRG# 5129*/ ID_PRECO_FRETE "Código", COMPLEMENTO_CIDADE "Descrição",
       DECODE(TIPO_FRETE, 1, 'CARNE', 2, 'FARINHA', 3, 'SEBO') "Tipo Frete"
  FROM VORTA_PEC.PRECO_FRETE
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY COMPLEMENTO_CIDADE, TIPO_FRETE
)sql";

// The description comes first and the code second, so the search takes result column 2. Changing
// the column order here means changing that number in CriaPesquisas too.
const char* const kPesquisaSituacoes = R"sql(
SELECT /*PRG# 5129*/ DESCRICAO "descrição", CODIGO_SITUACAO_TRIBUTARIA "Código"
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA
 ORDER BY 1
)sql";

// Restricted to OPERACAO 'S', the same condition that kNaturezaOperacao applies before the save. A
// code picked here therefore passes that check, and one typed by hand from another operation does
// not.
const char* const kPesquisaCfops = R"sql(
SELECT /*PRG# 5129*/ NOME "Nome", CODIGO_NATUREZA_OPERACAO "Código"
  FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'S'
 ORDER BY 1
)sql";

const char* const kPesquisaMotoristas = R"sql(
SELECT /*PRG# 5129*/ CODIGO_FUNCIONARIO "Código", NOME "Motorista"
  FROM VORTA_RH.FUNCIONARIO
 ORDER BY 2
)sql";

const char* const kPesquisaViagens = R"sql(
SELECT /*PRG# 5129*/ ID_VIAGEM_TRANSPORTADORA "Código", CODIGO_EMPRESA "Empresa",
       DATA "Data", PLACA_VEICULO "Placa Veículo", CODIGO_MOTORISTA "Motorista"
  FROM VORTA_VEN.VIAGEM_TRANSPORTADORA
)sql";

const char* const kPesquisaVeiculos = R"sql(
SELECT /*PRG # 4233*/ DISTINCT
       SUBSTR(VORTA_FRO.DESCRICAO_EQUIPAMENTO(CODIGO_EQUIPAMENTO), 1, 30) "Descrição",
       CODIGO_EQUIPAMENTO "Código", NUMERO_PLACA "Placa"
  FROM VORTA_FRO.EQUIPAMENTO
 ORDER BY 2
)sql";

// Written for the word search dialog, which is the one that handles :wordsearch. A search using
// this text must be marked `palavra` in CriaPesquisas, or it goes to the other dialog.
const char* const kPesquisaTransportadorasCTRCDetalhe = R"sql(
select /*PRG# 5129*/ Razao_Social "Razão Social", Sequencial_Transportadora "Código"
  from VORTA_VEN.TRANSPORTADORA
 WHERE razao_social like :wordsearch
)sql";

const char* const kPesquisaUfs = R"sql(
select /*PRG# 5129*/ UF "UF", NOME "Estado" from VORTA_MAT.ESTADO WHERE nome like :wordsearch
)sql";

// The outer join keeps notes without a matching row in NOTA_FISCAL, such as those of third
// parties. NF_PROPRIA_DESCRICAO and MODELO_DESCRICAO are computed here and stored nowhere, so they
// are right only after the query is reopened. Any model other than '55' is shown as 'NF Modelo
// 1A'.
const char* const kFreteCTRCNota = R"sql(
SELECT /*PRG# 5129*/ T.ID_FRETE_CTRC_NOTA, T.ID_FRETE_CTRC, T.MODELO_NF,
       T.NOTA_FISCAL_PROPRIA, T.SEQUENCIAL_NOTA_SAIDA, T.NUMERO_DOCUMENTO, T.SERIE,
       T.DATA_EMISSAO, T.CODIGO_NATUREZA_OPERACAO, T.BASE_CALCULO_ICMS, T.VALOR_ICMS,
       T.BASE_CALCULO_ICMS_ST, T.VALOR_ICMS_ST, T.VALOR_PRODUTOS, T.VALOR_TOTAL_NF,
       T.CHAVE_ACESSO_NFE,
       DECODE(T.NOTA_FISCAL_PROPRIA, 1, 'PRÓPRIA', 0, 'TERCEIROS') NF_PROPRIA_DESCRICAO,
       DECODE(T.MODELO_NF, '55', 'NFe', 'NF Modelo 1A') MODELO_DESCRICAO,
       NF.CHAVE_ACESSO
  FROM VORTA_PEC.FRETE_CTRC_NOTA T, VORTA_NFE.NOTA_FISCAL NF
 WHERE NF.SEQUENCIAL_NOTA (+) = T.SEQUENCIAL_NOTA_SAIDA
   AND T.ID_FRETE_CTRC = :ID_FRETE_CTRC
)sql";

// TRUNC drops the time of day, so the issue date is stored as a plain day. The descriptions and
// CHAVE_ACESSO of the select belong to no column of this table and are left out.
const char* const kInsereNota = R"sql(
INSERT INTO VORTA_PEC.FRETE_CTRC_NOTA
  (ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC, MODELO_NF, NOTA_FISCAL_PROPRIA,
   SEQUENCIAL_NOTA_SAIDA, NUMERO_DOCUMENTO, SERIE, DATA_EMISSAO,
   CODIGO_NATUREZA_OPERACAO, BASE_CALCULO_ICMS, VALOR_ICMS, BASE_CALCULO_ICMS_ST,
   VALOR_ICMS_ST, VALOR_PRODUTOS, VALOR_TOTAL_NF, CHAVE_ACESSO_NFE)
VALUES
  (:ID_FRETE_CTRC_NOTA, :ID_FRETE_CTRC, :MODELO_NF, :NOTA_FISCAL_PROPRIA,
   :SEQUENCIAL_NOTA_SAIDA, :NUMERO_DOCUMENTO, :SERIE, TRUNC(:DATA_EMISSAO),
   :CODIGO_NATUREZA_OPERACAO, :BASE_CALCULO_ICMS, :VALOR_ICMS, :BASE_CALCULO_ICMS_ST,
   :VALOR_ICMS_ST, :VALOR_PRODUTOS, :VALOR_TOTAL_NF, :CHAVE_ACESSO_NFE)
)sql";

// The row is found by the key it had before the edit, which the OLD_ prefix gives. ID_FRETE_CTRC
// is not among the columns set, so an altered note always stays with its document.
const char* const kAlteraNota = R"sql(
UPDATE VORTA_PEC.FRETE_CTRC_NOTA
   SET MODELO_NF = :MODELO_NF, NOTA_FISCAL_PROPRIA = :NOTA_FISCAL_PROPRIA,
       SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA,
       NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO, SERIE = :SERIE,
       DATA_EMISSAO = TRUNC(:DATA_EMISSAO),
       CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,
       BASE_CALCULO_ICMS = :BASE_CALCULO_ICMS, VALOR_ICMS = :VALOR_ICMS,
       BASE_CALCULO_ICMS_ST = :BASE_CALCULO_ICMS_ST, VALOR_ICMS_ST = :VALOR_ICMS_ST,
       VALOR_PRODUTOS = :VALOR_PRODUTOS, VALOR_TOTAL_NF = :VALOR_TOTAL_NF,
       CHAVE_ACESSO_NFE = :CHAVE_ACESSO_NFE
 WHERE ID_FRETE_CTRC_NOTA = :OLD_ID_FRETE_CTRC_NOTA
)sql";

const char* const kExcluiNota = R"sql(
DELETE FROM VORTA_PEC.FRETE_CTRC_NOTA WHERE ID_FRETE_CTRC_NOTA = :OLD_ID_FRETE_CTRC_NOTA
)sql";

// At most one half returns a row, since the environment cannot be 1 and 2 at once. In environment
// 2 the number is the highest on file plus one: with 41 as the highest it gives 42, and with none
// it gives 1. A company that controls its own numbers counts alone; the others share one count. In
// environment 1 with CT-e the database function supplies the number. The HAVING is what removes
// the aggregate's row, as a WHERE would still leave one.
const char* const kProximoNumero = R"sql(
SELECT /*PRG# 5129*/ NVL(MAX(F.NUMERO_CTRC), 0) + 1 NUMERO_CTRC
  FROM VORTA_PEC.FRETE_CTRC F
 WHERE ((:CONTROLA_CTRC_EMPRESA = 1 AND F.CODIGO_EMPRESA = :CODIGO_EMPRESA)
     OR (NVL(:CONTROLA_CTRC_EMPRESA, 0) = 0 AND F.CODIGO_EMPRESA IN
          (SELECT P.CODIGO_EMPRESA FROM VORTA_VEN.PARAMETROS P
            WHERE NVL(P.CONTROLA_CTRC_EMPRESA, 0) = 0)))
HAVING :IDENTIFICACAO_AMBIENTE_CTE = 2
UNION ALL
SELECT VORTA_MAT.GERAR_NUMERO_CTE(:CODIGO_EMPRESA) NUMERO_CTRC
  FROM DUAL
 WHERE :UTILIZA_CTE = 1
   AND :IDENTIFICACAO_AMBIENTE_CTE = 1
)sql";

// The series comes from the order category that the company's sales parameters name for outgoing
// freight. kRegistro70 reads the same category for another column, so both follow a change of that
// parameter.
const char* const kSerieCategoria = R"sql(
SELECT /*PRG# 5129*/ C.SERIE FROM VORTA_VEN.CATEGORIA_PEDIDO C, VORTA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND C.SEQUENCIAL_CATEGORIA_PEDIDO = P.CATEGORIA_FRETE_SAIDA
)sql";

// The operation code depends on the pair of states in this order, sender first. The reverse route
// is another row.
const char* const kCfopFrete = R"sql(
SELECT /*PRG# 5129*/ CODIGO_NATUREZA_OPERACAO FROM VORTA_VEN.NATUREZA_OPERACAO_FRETE
 WHERE UF_REMETENTE = :UF_REMETENTE AND UF_DESTINATARIO = :UF_DESTINATARIO
)sql";

// Selecting from Dual gives exactly one row whether or not the vehicle exists. The caller
// therefore tests for an empty description and not for an empty result.
const char* const kDescricaoVeiculo = R"sql(
SELECT /*PRG # 4233*/ substr(vorta_fro.descricao_equipamento(:codigo),1,30) Descricao FROM Dual
)sql";

const char* const kVeiculo = R"sql(
SELECT SUBSTR(M.DESCRICAO, 1, 15) MARCA, E.NUMERO_PLACA, E.UF_PLACA, E.PLACA_CARRETA
  FROM VORTA_FRO.EQUIPAMENTO E, VORTA_FRO.MARCA M
 WHERE E.CODIGO_EQUIPAMENTO = :CODIGO AND M.CODIGO_MARCA = E.CODIGO_MARCA
)sql";

// The company is part of the condition, so a price code that belongs to another company counts as
// not found. NVL turns a missing freight or toll value into 0, which the total can add.
const char* const kPrecoFrete = R"sql(
SELECT /*PRG# 5129*/ NVL(VALOR_FRETE, 0) VALOR_FRETE, NVL(VALOR_PEDAGIO, 0) VALOR_PEDAGIO,
       COMPLEMENTO_CIDADE, TIPO_FRETE
  FROM VORTA_PEC.PRECO_FRETE
 WHERE ID_PRECO_FRETE = :ID_PRECO_FRETE AND CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

const char* const kSituacaoTributaria = R"sql(
SELECT /*PRG# 5129*/ CODIGO_SITUACAO_TRIBUTARIA FROM VORTA_FIS.SITUACAO_TRIBUTARIA
 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO
)sql";

const char* const kNaturezaOperacao = R"sql(
SELECT /*PRG# 14960*/ TIPO_NATUREZA, NOME
  FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
   AND OPERACAO      = 'S'
)sql";

// The trip is returned only when driver and plate match as well. As SQL equality never holds for
// null, a document without driver or plate finds no trip here either.
const char* const kViagem = R"sql(
SELECT ID_VIAGEM_TRANSPORTADORA FROM VORTA_VEN.VIAGEM_TRANSPORTADORA
 WHERE ID_VIAGEM_TRANSPORTADORA = :VIAGEM
   AND CODIGO_MOTORISTA = :MOTORISTA AND PLACA_VEICULO = :PLACA
)sql";

const char* const kRntrc = R"sql(
SELECT RNTRC FROM VORTA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = :CODIGO
)sql";

const char* const kRegistro70 = R"sql(
SELECT C.REGISTRO_70 FROM VORTA_VEN.CATEGORIA_PEDIDO C, VORTA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND C.SEQUENCIAL_CATEGORIA_PEDIDO = P.CATEGORIA_FRETE_SAIDA
)sql";

// How the products of the carried note are kept, of the kinds that ask for
// a temperature on the way.
const char* const kConservacaoNota = R"sql(
SELECT DISTINCT TC.DESCRICAO
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO P,
       VORTA_VEN.TIPO_CONSERVACAO TC
 WHERE NS.NOTA_SAIDA = :NOTA_SAIDA
   AND I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND TC.ID_TIPO_CONSERVACAO = P.ID_TIPO_CONSERVACAO
   AND TC.DESCRICAO IN ('RESFRIADO', 'CONGELADO')
 ORDER BY TC.DESCRICAO
)sql";

// Halves to the even neighbour, as the document's amounts are rounded.
double ArredondaPar(double valor, int casas) {
  // Scales, rounds and scales back; nearbyint follows the current rounding mode, which by default
  // takes a tie to the even neighbour. With two places, 0.125 becomes 12.5, then 12, so 0.12,
  // while 0.375 becomes 37.5, then 38, so 0.38. The work is done in long double to add less error
  // of its own before the tie is judged.
  const long double fator = std::pow(10.0L, casas);
  return static_cast<double>(std::nearbyint(static_cast<long double>(valor) * fator) / fator);
}

}  // namespace

TF_Fretes_CTRC_Detalhe::TF_Fretes_CTRC_Detalhe(TComponent* owner) : TF_DetailGrid2(owner) {
  Caption = "Detalhes Fretes";
  Width = 800;
  Height = 600;
  // The list must be the owner for the form to work on a document: it supplies the data source,
  // the parameters, the company and the rural property query. With another owner the cast gives
  // null, the controls are bound to no source, and methods such as Parametro and NovoDocumento,
  // which use lista_ without testing it, must not be reached.
  lista_ = dynamic_cast<TF_Fretes_CTRC*>(owner);
  TDataSource* ds = lista_ ? lista_->DS_Fretes : nullptr;

  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  PageControl1->Align = alClient;
  auto aba = [this](const char* name, const char* caption) {
    auto* t = make<TTabSheet>(this, name);
    t->Caption = caption;
    t->SetPageControl(PageControl1);
    return t;
  };
  TabSheet1 = aba("TabSheet1", "&CTRC");
  TabSheet2 = aba("TabSheet2", "Dados Adicionais");
  TabSheet3 = aba("TabSheet3", "&Nota Fiscal Transportada");

  // A field with its caption before it (the label a person reads beside it).
  auto edit = [this, ds](const char* name, TWinControl* parent, const char* campo,
                         const char* caption = nullptr) {
    // The label's name is "lbl" plus the field's name without its first seven characters,
    // "DBEdit_": DBEdit_Chave gets lblChave. AplicaPropriedadeRural finds labels by this rule, so
    // a field made here must keep the prefix.
    TLabel* rotulo = nullptr;
    if (caption) {
      rotulo = make<TLabel>(this, std::string("lbl") + (name + 7), parent);
      rotulo->Caption = caption;
    }
    auto* e = make<TDBEdit>(this, name, parent);
    e->bind(ds, campo);
    // The caption names its field also while both are hidden.
    if (rotulo) rotulo->FocusControl = e;
    return e;
  };
  auto rotulo = [this](const char* name, TWinControl* parent) {
    return make<TLabel>(this, name, parent);
  };
  auto grupo = [this](const char* name, TWinControl* parent, const char* caption) {
    auto* g = make<TGroupBox>(this, name, parent);
    g->Caption = caption;
    return g;
  };
  auto radio = [this, ds](const char* name, const char* caption, const char* campo,
                          std::initializer_list<std::pair<const char*, const char*>> itens) {
    auto* r = make<TDBRadioGroup>(this, name, TabSheet1);
    r->Caption = caption;
    for (const auto& [item, valor] : itens) {
      r->Items.Add(item);
      r->Values.Add(valor);
    }
    r->bind(ds, campo);
    return r;
  };
  // A code field that shows the name of its code and stores the code.
  auto lista = [this, ds](const char* name, TWinControl* parent, const char* campo,
                          const char* caption, TMemTable*& tabela, TDataSource*& fonte,
                          std::initializer_list<std::pair<int, const char*>> itens) {
    // Builds a small table in memory as the source of the choices. The field definitions must be
    // there before CreateDataSet makes the table, and the rows follow. The names drop the nine
    // characters of "DBLookup_", so DBLookup_Unidade gives M_Unidade and DS_Unidade. The caller's
    // pointers are passed by reference and filled here.
    tabela = make<TMemTable>(this, std::string("M_") + (name + 9));
    tabela->FieldDefs.Add("CODIGO", ftFloat);
    tabela->FieldDefs.Add("DESCRICAO", ftString, 30);
    tabela->CreateDataSet();
    for (const auto& [codigo, descricao] : itens) {
      tabela->Append();
      tabela->FieldByName("CODIGO")->SetAsFloat(codigo);
      tabela->FieldByName("DESCRICAO")->SetAsString(descricao);
      tabela->Post();
    }
    fonte = FonteDe(this, std::string("DS_") + (name + 9), tabela);
    make<TLabel>(this, std::string("lbl") + (name + 9), parent)->Caption = caption;
    auto* l = make<TDBLookupComboBox>(this, name, parent);
    l->bind(ds, campo);
    l->ListSource = fonte;
    l->KeyField = "CODIGO";
    l->ListField = "DESCRICAO";
    return l;
  };

  // The key is shown but never typed: NovoDocumento takes it from a sequence. It is also skipped
  // by Tab, so that entry starts at the document number.
  DBEdit_Chave = edit("DBEdit_Chave", TabSheet1, "ID_FRETE_CTRC", "Chave");
  DBEdit_Chave->ReadOnly = true;
  DBEdit_Chave->TabStop = false;
  DBEdit_NumeroCTRC = edit("DBEdit_NumeroCTRC", TabSheet1, "NUMERO_CTRC", "N.° do CTRC");
  DBEdit_NumeroCTRC->CharCase = ecUpperCase;
  DBEdit_DataEmissao = edit("DBEdit_DataEmissao", TabSheet1, "DATA_EMISSAO", "Data de Emissão");
  DBEdit_DataEmissao->OnExit = [this](TObject* s) { DBEdit_DataEmissaoExit(s); };
  DBEdit_DataRetorno = edit("DBEdit_DataRetorno", TabSheet1, "DATA_RETORNO", "Data de Retorno");
  DBEdit_DataPrevisao =
      edit("DBEdit_DataPrevisao", TabSheet1, "DATA_PREVISAO_ENTREGA", "Data Previsão Entrega");
  DBEdit_Serie = edit("DBEdit_Serie", TabSheet1, "SERIE", "Série");
  // The second text of each pair is what the record stores. The values are not consecutive: the
  // third choice is 3, not 2.
  RG_Frete =
      radio("RG_Frete", "Frete", "QUEMPAGA", {{"Pago", "0"}, {"A Pagar", "1"}, {"Outros", "3"}});
  RG_TipoFrete = radio("RG_TipoFrete", "Tipo de Frete ", "TIPO_PRECO",
                       {{"Carne", "1"}, {"Farinha", "2"}, {"Sebo", "3"}});
  RG_TipoViagem =
      radio("RG_TipoViagem", "Tipo Viagem", "TIPO_VIAGEM", {{"Ida", "I"}, {"Volta", "V"}});
  RG_TipoServico = radio("RG_TipoServico", "Tipo Serviço", "TIPO_SERVICO",
                         {{"Normal", "0"}, {"Subcontratação", "1"}});

  GroupBox_Remetente = grupo("GroupBox_Remetente", TabSheet1, " Remetente ");
  TWinControl* rem = GroupBox_Remetente;
  DBEdit_Remetente = edit("DBEdit_Remetente", rem, "ID_ENTIDADE_REMETENTE", "Entidade");
  DBEdit_Remetente->OnExit = [this](TObject* s) { DBEdit_RemetenteExit(s); };
  Label_NomeRemetente = rotulo("Label_NomeRemetente", rem);
  Label_UFRemetente = rotulo("Label_UFRemetente", rem);
  auto rural = [this, ds](const char* name, TWinControl* parent, const char* campo) {
    auto* c = make<TDBCheckBox>(this, name, parent);
    c->Caption = "Pr. Rural";
    c->ValueChecked = "1";
    c->ValueUnchecked = "0";
    c->bind(ds, campo);
    return c;
  };
  CB_RuralRemetente = rural("CB_RuralRemetente", rem, "PROPRIEDADE_RURAL_REMETENTE");
  DBEdit_PropriedadeRemetente =
      edit("DBEdit_PropriedadeRemetente", rem, "ID_PROPRIEDADE_REMETENTE", "Propriedade");
  DBEdit_PropriedadeRemetente->OnExit = [this](TObject* s) { DBEdit_PropriedadeRemetenteExit(s); };
  Label_EnderecoRemetente = rotulo("Label_EnderecoRemetente", rem);
  Label_CidadeRemetente = rotulo("Label_CidadeRemetente", rem);
  Label_CPFRemetente = rotulo("Label_CPFRemetente", rem);
  Label_InscricaoRemetente = rotulo("Label_InscricaoRemetente", rem);

  GroupBox_Destinatario = grupo("GroupBox_Destinatario", TabSheet1, " Destinatário ");
  TWinControl* des = GroupBox_Destinatario;
  DBEdit_Destinatario = edit("DBEdit_Destinatario", des, "ID_ENTIDADE_DESTINATARIO", "Entidade");
  Label_NomeDestinatario = rotulo("Label_NomeDestinatario", des);
  CB_RuralDestinatario = rural("CB_RuralDestinatario", des, "PROPRIEDADE_RURAL_DESTINATARIO");
  DBEdit_PropriedadeDestinatario =
      edit("DBEdit_PropriedadeDestinatario", des, "ID_PROPRIEDADE_DESTINATARIO", "Propriedade");
  DBEdit_PropriedadeDestinatario->OnExit = [this](TObject* s) {
    DBEdit_PropriedadeDestinatarioExit(s);
  };
  Label_CPFDestinatario = rotulo("Label_CPFDestinatario", des);
  Label_InscricaoDestinatario = rotulo("Label_InscricaoDestinatario", des);
  // Both boxes share one handler because AplicaPropriedadeRural settles the two sides together.
  for (TDBCheckBox* c : {CB_RuralRemetente, CB_RuralDestinatario})
    c->OnClick = [this](TObject*) {
      // Clicks raised before the form is visible are ignored; FormShow calls
      // AplicaPropriedadeRural itself once the record's labels are filled.
      if (!Visible()) return;
      AplicaPropriedadeRural();
      // Without its property the sender is read from its entity again.
      if (!CB_RuralRemetente->Checked() && Numero("ID_ENTIDADE_REMETENTE") != 0)
        DBEdit_RemetenteExit(this);
    };
  DBEdit_Destinatario->OnExit = [this](TObject* s) { DBEdit_DestinatarioExit(s); };
  DBEdit_EnderecoDestinatario =
      edit("DBEdit_EnderecoDestinatario", des, "ENDERECO_DESTINATARIO", "Endereço");
  DBEdit_CidadeDestinatario =
      edit("DBEdit_CidadeDestinatario", des, "CIDADE_DESTINATARIO", "Cidade");
  DBEdit_UFDestinatario = edit("DBEdit_UFDestinatario", des, "UF_DESTINATARIO", "UF");

  GroupBox_Veiculo = grupo("GroupBox_Veiculo", TabSheet1, " Veículo ");
  TWinControl* vei = GroupBox_Veiculo;
  DBEdit_Veiculo = edit("DBEdit_Veiculo", vei, "CODIGO_VEICULO", "Veículo");
  DBEdit_Veiculo->OnExit = [this](TObject* s) { DBEdit_VeiculoExit(s); };
  DBEdit_Marca = edit("DBEdit_Marca", vei, "MARCA_VEICULO", "Marca");
  DBEdit_Placa = edit("DBEdit_Placa", vei, "PLACA", "Placa");
  DBEdit_UFPlaca = edit("DBEdit_UFPlaca", vei, "UF_PLACA_V", "UF");
  DBEdit_UFPlaca->OnExit = [this](TObject* s) { DBEdit_UFPlacaExit(s); };
  DBEdit_CidadePlaca = edit("DBEdit_CidadePlaca", vei, "ID_CIDADE_PLACA", "Cidade Placa");
  DBEdit_CidadePlaca->OnExit = [this](TObject* s) { DBEdit_CidadePlacaExit(s); };
  Label_CidadePlaca = rotulo("Label_CidadePlaca", vei);
  Label_UFCidadePlaca = rotulo("Label_UFCidadePlaca", vei);
  DBEdit_PlacaCarreta = edit("DBEdit_PlacaCarreta", vei, "PLACA_CARRETA", "Placa Carreta");
  DBEdit_Transportadora = edit("DBEdit_Transportadora", vei, "TRANSPORTADORA", "Transportadora");
  DBEdit_Motorista = edit("DBEdit_Motorista", vei, "CODIGO_MOTORISTA", "Motorista");
  DBEdit_Viagem = edit("DBEdit_Viagem", vei, "ID_VIAGEM_TRANSPORTADORA", "Viagem");

  GroupBox_Composicao = grupo("GroupBox_Composicao", TabSheet1, " Composição do Frete ");
  TWinControl* comp = GroupBox_Composicao;
  DBEdit_PrecoFrete = edit("DBEdit_PrecoFrete", comp, "ID_PRECO_FRETE", "Preço Frete");
  DBEdit_PrecoFrete->OnEnter = [this](TObject* s) { DBEdit_PrecoFreteEnter(s); };
  DBEdit_PrecoFrete->OnExit = [this](TObject* s) { DBEdit_PrecoFreteExit(s); };
  Label_PrecoFrete = rotulo("Label_PrecoFrete", comp);
  Label_ValorTonelada = rotulo("Label_ValorTonelada", comp);
  DBEdit_PesoFrete = edit("DBEdit_PesoFrete", comp, "PESO_FRETE", "Peso Frete");
  DBEdit_ValorFrete = edit("DBEdit_ValorFrete", comp, "VALOR_SUBTOTAL", "Valor do Frete");
  DBEdit_ValorFrete->OnEnter = [this](TObject* s) { DBEdit_ValorFreteEnter(s); };
  DBEdit_SecCat = edit("DBEdit_SecCat", comp, "VALOR_SEC_CAT", "Sec/Cat");
  DBEdit_Despesas = edit("DBEdit_Despesas", comp, "VALOR_DESPESAS", "Despesas");
  DBEdit_Pedagio = edit("DBEdit_Pedagio", comp, "VALOR_PEDAGIO", "Pedágio");
  DBEdit_Outros = edit("DBEdit_Outros", comp, "VALOR_OUTROS", "Outros");
  // Each part of the price recalculates the totals when left, so base and total follow whichever
  // part was typed last.
  for (TDBEdit* e :
       {DBEdit_ValorFrete, DBEdit_SecCat, DBEdit_Despesas, DBEdit_Pedagio, DBEdit_Outros})
    e->OnExit = [this](TObject*) { Calcula_Total(); };
  DBEdit_BaseCalculo = edit("DBEdit_BaseCalculo", comp, "BASE_CALCULO", "Base Cálculo");
  DBEdit_Aliquota = edit("DBEdit_Aliquota", comp, "ALIQUOTA", "Alíquota");
  DBEdit_Aliquota->OnExit = [this](TObject* s) { DBEdit_AliquotaExit(s); };
  DBEdit_ValorICMS = edit("DBEdit_ValorICMS", comp, "VALOR_ICMS", "ICMS");
  DBEdit_SitTrib = edit("DBEdit_SitTrib", comp, "SITUACAO_TRIBUTACAO_ICMS", "Sit. Trib. ICMS");
  DBEdit_AliquotaReducao = edit("DBEdit_AliquotaReducao", comp, "ALIQUOTA_REDUCAO", "Aliquota Red");
  DBEdit_ValorTotal = edit("DBEdit_ValorTotal", comp, "VALOR_TOTAL", "Total Prestação");
  // Entering the base or the total recalculates them first. For the total this also brings in the
  // ICMS that leaving the rate field has just computed.
  for (TDBEdit* e : {DBEdit_BaseCalculo, DBEdit_ValorTotal})
    e->OnEnter = [this](TObject*) { Calcula_Total(); };
  DBEdit_CFOP = edit("DBEdit_CFOP", comp, "CODIGO_NATUREZA_OPERACAO", "CFOP");

  GroupBox_Consignatario = grupo("GroupBox_Consignatario", TabSheet1, "Consignatário");
  TWinControl* con = GroupBox_Consignatario;
  DBEdit_Consignatario = edit("DBEdit_Consignatario", con, "ID_ENTIDADE_CONSIGNATARIO", "Entidade");
  DBEdit_NomeConsignatario = edit("DBEdit_NomeConsignatario", con, "NOME_CONSIGNATARIO");
  // The consignee's name is never typed: DBEdit_ConsignatarioExit fills it from the entity code.
  DBEdit_NomeConsignatario->ReadOnly = true;
  DBEdit_NomeConsignatario->TabStop = false;
  DBEdit_EnderecoConsignatario =
      edit("DBEdit_EnderecoConsignatario", con, "ENDERECO_CONSIGNATARIO", "Endereço");
  DBEdit_CidadeConsignatario =
      edit("DBEdit_CidadeConsignatario", con, "CIDADE_CONSIGNATARIO", "Cidade");
  DBEdit_UFConsignatario = edit("DBEdit_UFConsignatario", con, "UF_CONSIGNATARIO", "UF");

  DBEdit_LocalEntrega =
      edit("DBEdit_LocalEntrega", TabSheet2, "ID_CIDADE_ENTREGA", "Local da Entrega");
  DBEdit_LocalEntrega->OnExit = [this](TObject* s) { DBEdit_LocalEntregaExit(s); };
  Label_LocalEntrega = rotulo("Label_LocalEntrega", TabSheet2);
  Label_UFEntrega = rotulo("Label_UFEntrega", TabSheet2);
  DBEdit_LocalColeta = edit("DBEdit_LocalColeta", TabSheet2, "ID_CIDADE_COLETA", "Local de Coleta");
  DBEdit_LocalColeta->OnExit = [this](TObject* s) { DBEdit_LocalColetaExit(s); };
  Label_LocalColeta = rotulo("Label_LocalColeta", TabSheet2);
  Label_UFColeta = rotulo("Label_UFColeta", TabSheet2);
  make<TLabel>(this, "lblObservacao", TabSheet2)->Caption = "Observações";
  DBMemo_Observacao = make<TDBMemo>(this, "DBMemo_Observacao", TabSheet2);
  DBMemo_Observacao->bind(ds, "OBSERVACAO");
  DBMemo_Observacao->MaxLength = 200;
  DBMemo_Observacao->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) {
      // Clearing the key marks it as handled, so no one else acts on this F3. F8 does the same
      // from FormKeyDown, wherever the focus is.
      key = 0;
      if (ObservacaoEditavel()) InsereObservacaoPadrao();
    }
  };
  B_ObservacaoPadrao = make<TButton>(this, "B_ObservacaoPadrao", TabSheet2);
  B_ObservacaoPadrao->Caption = "Insere Observação Padrão (F8)";
  B_ObservacaoPadrao->OnClick = [this](TObject*) { InsereObservacaoPadrao(); };
  B_CondicoesEspeciais = make<TButton>(this, "B_CondicoesEspeciais", TabSheet2);
  B_CondicoesEspeciais->Caption = "Condições Especiais de Transpoortes";
  B_CondicoesEspeciais->OnClick = [this](TObject* s) { B_CondicoesEspeciaisClick(s); };

  // The insurance the printed document and the CT-e carry.
  GroupBox_Seguradora = grupo("GroupBox_Seguradora", TabSheet2, "Seguradora");
  TWinControl* seg = GroupBox_Seguradora;
  DBEdit_NumeroRNTRC = edit("DBEdit_NumeroRNTRC", seg, "NUMERO_RNTRC", "Nr. RNTRC");
  DBEdit_Seguradora = edit("DBEdit_Seguradora", seg, "SEGURADORA", "Seguradora");
  DBEdit_NumeroApolice = edit("DBEdit_NumeroApolice", seg, "NUMERO_APOLICE", "Nr. Apólice");
  DBEdit_Averbacao = edit("DBEdit_Averbacao", seg, "AVERBACAO", "Averbação");
  DBLookup_ResponsavelSeguro =
      lista("DBLookup_ResponsavelSeguro", seg, "RESPONSAVEL_SEGURO", "Responsável Seguro",
            M_ResponsavelSeguro, DS_ResponsavelSeguro,
            {{0, "Remetente"},
             {1, "Expedidor"},
             {2, "Recebedor"},
             {3, "Destinatário"},
             {4, "Emitente CTe"},
             {5, "Tomador de Serviços"}});

  GroupBox_Mercadoria = grupo("GroupBox_Mercadoria", TabSheet3, " Mercadoria Transportada ");
  TWinControl* merc = GroupBox_Mercadoria;
  DBEdit_NaturezaCarga =
      edit("DBEdit_NaturezaCarga", merc, "ID_NATUREZA_CARGA", "Natureza da Carga");
  DBEdit_NaturezaCarga->OnExit = [this](TObject* s) { DBEdit_NaturezaCargaExit(s); };
  Label_NaturezaCarga = rotulo("Label_NaturezaCarga", merc);
  DBEdit_Quantidade = edit("DBEdit_Quantidade", merc, "QTDE_VOLUMES", "Quantidade");
  DBEdit_Especie = edit("DBEdit_Especie", merc, "ESPECIE", "Espécie");
  DBEdit_Especie->CharCase = ecUpperCase;
  DBEdit_Peso = edit("DBEdit_Peso", merc, "PESO_FATURA", "Peso (Kg)");
  DBEdit_M3 = edit("DBEdit_M3", merc, "M3_LITROS", "M³ / L");
  DBEdit_ValorMercadoria =
      edit("DBEdit_ValorMercadoria", merc, "TOTAL_FATURA", "Valor da Mercadoria");
  DBLookup_Unidade =
      lista("DBLookup_Unidade", merc, "UNIDADE_MEDIDA", "Unidade Medida", M_Unidade, DS_Unidade,
            {{0, "M3"}, {1, "KG"}, {2, "TON"}, {3, "UNIDADE"}, {4, "LITROS"}});
  // Takes a pointer to the handler method, so the three note buttons differ only in name, caption
  // and method. Their parent is the tab sheet and not the goods group, which is why FormShow locks
  // them one by one.
  auto botao = [this](const char* name, const char* caption,
                      void (TF_Fretes_CTRC_Detalhe::*handler)(TObject*)) {
    auto* b = make<TSpeedButton>(this, name, TabSheet3);
    b->Caption = caption;
    b->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
    return b;
  };
  b_AdicionaNota =
      botao("b_AdicionaNota", "&Adiciona", &TF_Fretes_CTRC_Detalhe::b_AdicionaNotaClick);
  b_ModificaNota =
      botao("b_ModificaNota", "&Modifica", &TF_Fretes_CTRC_Detalhe::b_ModificaNotaClick);
  b_ExcluiNota = botao("b_ExcluiNota", "&Exclui", &TF_Fretes_CTRC_Detalhe::b_ExcluiNotaClick);

  Q_FreteCTRCNota = QueryDaTela(this, "Q_FreteCTRCNota", kFreteCTRCNota);
  UpdFreteCTRCNota = AtualizacaoDaQuery(
      this, "UpdFreteCTRCNota", Q_FreteCTRCNota,
      {.InsertSQL = kInsereNota, .ModifySQL = kAlteraNota, .DeleteSQL = kExcluiNota});
  // Set on opening, when the fields can be reached, and repeated each time because ReabreNotas
  // closes and opens the query after every change.
  Q_FreteCTRCNota->AfterOpen = [](TDataSet& ds) {
    for (const char* campo : {"BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST",
                              "VALOR_ICMS_ST", "VALOR_PRODUTOS", "VALOR_TOTAL_NF"})
      ds.FieldByName(campo)->DisplayFormat = ",0.00";
  };
  DS_FreteCTRCNota = FonteDe(this, "DS_FreteCTRCNota", Q_FreteCTRCNota);
  make<TLabel>(this, "lblNotas", TabSheet3)->Caption = "Dados Notas Fiscais Transportadas";
  cxGridNotas = make<TcxGrid>(this, "cxGridNotas", TabSheet3);
  cxGridNotasDBTableView1 = make<TcxGridDBTableView>(this, "cxGridNotasDBTableView1");
  cxGridNotasDBTableView1->DataController.SetDataSource(DS_FreteCTRCNota);
  // The grid only shows the notes. Changes go through F_Frete_CTRC_Nota, whose insert and post
  // handlers are attached below and would otherwise not have prepared the record.
  cxGridNotasDBTableView1->OptionsData.Editing = false;
  cxGridNotas->AddLevel(cxGridNotasDBTableView1);
  for (const auto& [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
           {"NF_PROPRIA_DESCRICAO", "Tipo Nota"},
           {"CHAVE_ACESSO_NFE", "Chave de Acesso"},
           {"SERIE", "Série"},
           {"MODELO_DESCRICAO", "Espécie"},
           {"NUMERO_DOCUMENTO", "Documento"},
           {"DATA_EMISSAO", "Data Emissão"},
           {"VALOR_PRODUTOS", "Total Produtos"},
           {"VALOR_TOTAL_NF", "Total Nota"},
           {"CODIGO_NATUREZA_OPERACAO", "CFOP"}}) {
    auto* coluna =
        cxGridNotasDBTableView1->CreateColumn(std::string("cxGridNotasDBTableView1") + campo);
    coluna->DataBinding.FieldName = campo;
    coluna->Caption = titulo;
  }

  // The note editor is created once with the form and owned by it; the buttons only open it. The
  // handlers below use the global pointer and test it, since the destructor sets it to null.
  F_Frete_CTRC_Nota = make<TF_Frete_CTRC_Nota>(this, "F_Frete_CTRC_Nota");
  Q_FreteCTRCNota->AfterInsert = [](TDataSet& ds) {
    if (F_Frete_CTRC_Nota) F_Frete_CTRC_Nota->NotaAfterInsert(ds);
  };
  Q_FreteCTRCNota->BeforePost = [](TDataSet& ds) {
    if (F_Frete_CTRC_Nota) F_Frete_CTRC_Nota->NotaBeforePost(ds);
  };

  FirstTabField = DBEdit_NumeroCTRC;
  // Must come last: it reads the name, parent and data field of controls made above, and gives
  // some of them their exit handler.
  CriaPesquisas();
}

TF_Fretes_CTRC_Detalhe::~TF_Fretes_CTRC_Detalhe() {
  if (F_Fretes_CTRC_Detalhe == this) F_Fretes_CTRC_Detalhe = nullptr;
  // The owner is compared so that an editor belonging to another open detail form is left alone.
  // Clearing the pointer also turns the note query's handlers into no-ops for the rest of the
  // destruction.
  if (F_Frete_CTRC_Nota && F_Frete_CTRC_Nota->Owner() == this) F_Frete_CTRC_Nota = nullptr;
}

TQuery* TF_Fretes_CTRC_Detalhe::Fretes() const { return MainTable; }

TField* TF_Fretes_CTRC_Detalhe::Campo(const char* nome) const {
  return MainTable->FieldByName(nome);
}

double TF_Fretes_CTRC_Detalhe::Numero(const char* nome) const {
  // An empty field reads as 0, so callers cannot tell the two apart here. Where the difference
  // matters they test IsNull on the field.
  return ValorOuZero(Campo(nome)->Value());
}

Variant TF_Fretes_CTRC_Detalhe::Parametro(const char* nome) const {
  TQuery* p = lista_->Q_Parametros;
  // With no parameter row open the result is a null Variant, which callers turn into 0 through
  // ValorOuZero. A company without parameters therefore counts as one that does not use CT-e.
  if (!p->Active() || p->IsEmpty()) return Variant();
  return p->FieldByName(nome)->Value();
}

void TF_Fretes_CTRC_Detalhe::Focaliza(TWinControl* campo) {
  // Moving the focus runs the exit of the field that had it, which may want
  // to move the focus in turn: the first move wins.
  if (!campo || focalizando_) return;
  // The flag is lowered by ScopeExit on every way out, an exception included. Were it left raised,
  // no later call would move the focus again.
  focalizando_ = true;
  ScopeExit fim([this] { focalizando_ = false; });
  // Climbs from the field to the nearest tab sheet and brings that page forward first, since a
  // control on a hidden page cannot take the focus. DBEdit_LocalColeta, for instance, opens the
  // "Dados Adicionais" page.
  for (TWinControl* p = campo->Parent(); p; p = p->Parent())
    if (auto* aba = dynamic_cast<TTabSheet*>(p)) {
      PageControl1->SetActivePage(aba);
      break;
    }
  // A post in progress keeps the focused edit's text; moving the focus may
  // still be refused by the edit's own exit, which costs the clerk a click.
  try {
    if (campo->CanFocus()) campo->SetFocus();
  } catch (const Exception&) {
  }
}

// Never returns: after the message and the move of the focus, Abort leaves by a silent exception.
// The checks count on this and go on without an else, knowing the condition they tested no longer
// holds. A null field leaves the focus where it is.
void TF_Fretes_CTRC_Detalhe::Recusa(const std::string& mensagem, TWinControl* campo,
                                    TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, {mbOK});
  Focaliza(campo);
  Abort();
}

// ---- showing ----------------------------------------------------------------------

void TF_Fretes_CTRC_Detalhe::FormShow(TObject* Sender) {
  FirstTabField = DBEdit_NumeroCTRC;
  TF_DetailGrid2::FormShow(Sender);
  // For a new document this runs before NovoDocumento has given it a key, so the list opens on key
  // 0. b_AdicionaNotaClick opens it again after the document is saved, with the real key.
  ReabreNotas();
  // Tells DBEdit_PrecoFreteExit that it is being called for the opening, so that the toll stored
  // in the document is not replaced by the one of the price table.
  InicForm = true;
  // Has to be read before DBEdit_NaturezaCargaExit runs below. With old and new equal, opening a
  // saved document does not look up its CFOP again and the stored one stays.
  v_old_natureza_carga = Numero("ID_NATUREZA_CARGA");
  PageControl1->SetActivePageIndex(0);

  if (Fretes()->State() == dsInsert) {
    NovoDocumento();
  } else {
    // The exits are called as if the clerk had left each field, because the labels they fill are
    // not part of the record. The entities come before the rural properties on purpose: the
    // property's address, CPF and registration must replace those of the entity.
    if (Numero("ID_ENTIDADE_REMETENTE") != 0) DBEdit_RemetenteExit(this);
    if (Numero("ID_ENTIDADE_DESTINATARIO") != 0) DBEdit_DestinatarioExit(this);
    if (Numero("ID_NATUREZA_CARGA") != 0) DBEdit_NaturezaCargaExit(this);
    if (Numero("ID_PRECO_FRETE") != 0) DBEdit_PrecoFreteExit(this);
    if (Numero("PROPRIEDADE_RURAL_REMETENTE") == 1) DBEdit_PropriedadeRemetenteExit(this);
    if (Numero("PROPRIEDADE_RURAL_DESTINATARIO") == 1) DBEdit_PropriedadeDestinatarioExit(this);
  }
  for (auto [cidade, nome, uf] :
       {std::tuple{"ID_CIDADE_COLETA", Label_LocalColeta, Label_UFColeta},
        std::tuple{"ID_CIDADE_ENTREGA", Label_LocalEntrega, Label_UFEntrega},
        std::tuple{"ID_CIDADE_PLACA", Label_CidadePlaca, Label_UFCidadePlaca}})
    MostraCidade(cidade, nome, uf);
  AplicaPropriedadeRural();
  // Without a vehicle code the plate data is typed by hand and stays open. With one it is locked,
  // but not read again, so a saved document keeps the plate it was written with.
  HabilitaBotoesVeiculo(Numero("CODIGO_VEICULO") == 0);

  // A released document is shown but not edited. On the third page only the goods group and the
  // three buttons are disabled, not the whole sheet, so the grid of carried notes can still be
  // browsed.
  const bool liberado = Numero("LIBERADO") == 1;
  for (TWinControl* c :
       std::initializer_list<TWinControl*>{TabSheet1, TabSheet2, GroupBox_Mercadoria})
    c->SetEnabled(!liberado);
  for (TSpeedButton* b : {b_AdicionaNota, b_ModificaNota, b_ExcluiNota}) b->SetEnabled(!liberado);
}

void TF_Fretes_CTRC_Detalhe::NovoDocumento() {
  // The key is taken when the form opens and not when it is saved, so it is already there for the
  // carried notes that refer to it.
  Campo("ID_FRETE_CTRC")->SetAsFloat(ProximoSequencial("VORTA_PEC.SQ_FRETE_CTRC"));

  const double controla = ValorOuZero(Parametro("CONTROLA_CTRC_EMPRESA"));
  const double cte = ValorOuZero(Parametro("UTILIZA_CTE"));
  const double ambiente = ValorOuZero(Parametro("IDENTIFICACAO_AMBIENTE_CTE"));
  const double empresa = lista_->Empresa();
  auto numero = AbreQuery(kProximoNumero, {{"CONTROLA_CTRC_EMPRESA", Variant(controla)},
                                           {"UTILIZA_CTE", Variant(cte)},
                                           {"IDENTIFICACAO_AMBIENTE_CTE", Variant(ambiente)},
                                           {"CODIGO_EMPRESA", Variant(empresa)}});
  // When neither half of the query applies it returns no row, and the number starts at 1. The
  // clerk can still change it.
  Campo("NUMERO_CTRC")
      ->SetAsFloat(numero->IsEmpty() ? 1 : numero->FieldByName("NUMERO_CTRC")->AsFloat());

  // In CT-e production numbering the series comes from the parameters, under the same two
  // conditions that make kProximoNumero call the database function. Number and series must be
  // chosen by the same rule. Otherwise the order category's series is used, or "U" when there is
  // none.
  if (cte == 1 && ambiente == 1) {
    Campo("SERIE")->SetValue(Parametro("SERIE_CTE"));
  } else {
    auto serie = AbreQuery(kSerieCategoria, {{"CODIGO_EMPRESA", Variant(empresa)}});
    Campo("SERIE")->SetAsString(serie->IsEmpty() ? "U" : serie->FieldByName("SERIE")->AsString());
  }
  // The whole part of a TDateTime is the day and the fraction the time: 45000.75 becomes 45000,
  // midnight of the same day.
  Campo("DATA_EMISSAO")->SetAsDateTime(TDateTime(std::floor(Now().Value)));
  // Starts the new document as "Pago" with the price type "Sebo", the values 0 and 3 of the radio
  // groups. A chosen freight price may replace the type.
  Campo("QUEMPAGA")->SetAsFloat(0);
  Campo("TIPO_PRECO")->SetAsFloat(3);
}

// Opens or locks the fields that a registered vehicle fills by itself. The town of the plate is
// not among what the vehicle supplies, so it is only ever enabled here, never locked.
void TF_Fretes_CTRC_Detalhe::HabilitaBotoesVeiculo(bool habilita) {
  for (TDBEdit* e : {DBEdit_Marca, DBEdit_Placa, DBEdit_UFPlaca, DBEdit_PlacaCarreta}) {
    e->SetEnabled(habilita);
    e->Color = habilita ? clWindow : clBtnFace;
  }
  if (habilita) DBEdit_CidadePlaca->SetEnabled(true);
}

void TF_Fretes_CTRC_Detalhe::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  // The inherited handler sees the key first. If it handles the key and sets it to 0, the test for
  // F8 below no longer matches.
  TF_DetailGrid2::FormKeyDown(Sender, Key, Shift);
  if (Key == VK_F8) {
    Key = 0;
    if (ObservacaoEditavel()) InsereObservacaoPadrao();
  }
}

// ---- searches -------------------------------------------------------------------------

struct TF_Fretes_CTRC_Detalhe::TPesquisaCampo {
  TDBEdit* campo = nullptr;
  const char* coluna = "";
  // The text is made when the search opens and not when the form is built, so a search that
  // depends on the record, such as the properties of an entity, sees the entity of that moment.
  std::function<std::string()> sql;
  // `resultado` is the column, counted from 1, whose value is stored in the field. It must follow
  // the column order of the search's select.
  int resultado = 1, campoPadrao = 1, operadorPadrao = 1;
  bool foco = true;          // the field takes the focus before the search
  bool palavra = false;      // the first search dialog, with :wordsearch
  bool saidaSempre = false;  // the exit runs also when nothing was chosen
  // Skips the field's exit after a choice. It is meant for fields whose value needs no lookup, or
  // comes from the very table the exit would check.
  bool semSaida = false;
};

void TF_Fretes_CTRC_Detalhe::CriaPesquisas() {
  // Wraps a constant text in a function, so fixed searches and those built from the record are
  // kept in the same way. The text is captured by value.
  auto fixo = [](std::string sql) { return [sql] { return sql; }; };
  auto pesquisa = [&](TDBEdit* campo, const char* coluna, std::function<std::string()> sql,
                      int resultado, int campoPadrao, int operadorPadrao) -> TPesquisaCampo& {
    TPesquisaCampo p;
    p.campo = campo;
    p.coluna = coluna;
    p.sql = std::move(sql);
    p.resultado = resultado;
    p.campoPadrao = campoPadrao;
    p.operadorPadrao = operadorPadrao;
    pesquisas_.push_back(std::move(p));
    // The reference points into the vector and the next push_back may move its elements. Set the
    // extra options at once, as the calls below do, and do not keep the reference past another
    // call.
    return pesquisas_.back();
  };
  pesquisa(DBEdit_Remetente, "ID_ENTIDADE_REMETENTE", fixo(kPesquisaEntidades), 1, 1, 2);
  pesquisa(DBEdit_Destinatario, "ID_ENTIDADE_DESTINATARIO", fixo(kPesquisaEntidades), 1, 1, 2);
  auto propriedades = [this](const char* entidade) {
    // Returns a function that reads the entity field each time it runs. The name is held as a
    // pointer, so only a string literal or other lasting text may be passed. An entity not yet
    // given is written as 0.
    return [this, entidade] {
      return StringReplace(kPesquisaPropriedades, ":ID_ENTIDADE", NumeroSQL(Numero(entidade)), true,
                           false);
    };
  };
  pesquisa(DBEdit_PropriedadeRemetente, "ID_PROPRIEDADE_REMETENTE",
           propriedades("ID_ENTIDADE_REMETENTE"), 4, 1, 1);
  pesquisa(DBEdit_PropriedadeDestinatario, "ID_PROPRIEDADE_DESTINATARIO",
           propriedades("ID_ENTIDADE_DESTINATARIO"), 4, 1, 1);
  pesquisa(DBEdit_Consignatario, "ID_ENTIDADE_CONSIGNATARIO", fixo(kPesquisaEntidades), 1, 1, 2)
      .foco = false;
  // The towns share one search, and each takes its column from the field's own binding. Without
  // `foco` the search does not move the focus, so it runs no other field's exit first.
  for (TDBEdit* cidade : {DBEdit_LocalColeta, DBEdit_LocalEntrega, DBEdit_CidadePlaca})
    pesquisa(cidade, cidade->DataField().c_str(), fixo(kPesquisaCidades), 1, 1, 2).foco = false;
  pesquisa(DBEdit_NaturezaCarga, "ID_NATUREZA_CARGA", fixo(kPesquisaNaturezas), 1, 1, 2).foco =
      false;
  pesquisa(
      DBEdit_PrecoFrete, "ID_PRECO_FRETE",
      [this] {
        return StringReplace(kPesquisaPrecos, ":CODIGO_EMPRESA",
                             NumeroSQL(lista_ ? lista_->Empresa() : 0), true, false);
      },
      1, 1, 2);
  // The exit runs even when the dialog is closed without a choice, so that the reduction field is
  // opened or locked again according to the code the record still has.
  pesquisa(DBEdit_SitTrib, "SITUACAO_TRIBUTACAO_ICMS", fixo(kPesquisaSituacoes), 2, 1, 1)
      .saidaSempre = true;
  pesquisa(DBEdit_CFOP, "CODIGO_NATUREZA_OPERACAO", fixo(kPesquisaCfops), 2, 1, 1);
  pesquisa(DBEdit_Motorista, "CODIGO_MOTORISTA", fixo(kPesquisaMotoristas), 1, 1, 2);
  pesquisa(DBEdit_Viagem, "ID_VIAGEM_TRANSPORTADORA", fixo(kPesquisaViagens), 1, 1, 1).semSaida =
      true;
  pesquisa(DBEdit_Veiculo, "CODIGO_VEICULO", fixo(kPesquisaVeiculos), 2, 1, 3);
  auto& transportadora = pesquisa(DBEdit_Transportadora, "TRANSPORTADORA",
                                  fixo(kPesquisaTransportadorasCTRCDetalhe), 2, 1, 1);
  transportadora.palavra = true;
  auto& uf = pesquisa(DBEdit_UFPlaca, "UF_PLACA_V", fixo(kPesquisaUfs), 1, 1, 1);
  uf.palavra = true;
  uf.semSaida = true;

  // Runs after all entries are in the vector. The handlers capture the field and not the entry,
  // and PesquisaCampo finds the entry again, so they do not depend on where the vector keeps it.
  // The "SB_" name is also how AplicaPropriedadeRural finds a button to hide.
  for (const TPesquisaCampo& p : pesquisas_) {
    TDBEdit* campo = p.campo;
    auto* botao = make<TSpeedButton>(this, "SB_" + campo->Name(), campo->Parent());
    botao->OnClick = [this, campo](TObject*) { PesquisaCampo(campo); };
    campo->OnKeyDown = [this, campo](TObject*, Word& key, TShiftState) {
      if (key == VK_F3) {
        key = 0;
        PesquisaCampo(campo);
      }
    };
  }
  // These exits are called in two ways: by the focus leaving the field, and by PesquisaCampo after
  // a choice. They must therefore read the record and not the text of the edit.
  DBEdit_Consignatario->OnExit = [this](TObject* s) { DBEdit_ConsignatarioExit(s); };
  DBEdit_Transportadora->OnExit = [this](TObject* s) { DBEdit_TransportadoraExit(s); };
  DBEdit_Motorista->OnExit = [this](TObject* s) { DBEdit_MotoristaExit(s); };
  DBEdit_SitTrib->OnExit = [this](TObject* s) { DBEdit_SitTribExit(s); };
}

void TF_Fretes_CTRC_Detalhe::PesquisaCampo(TDBEdit* campo) {
  auto it = std::find_if(pesquisas_.begin(), pesquisas_.end(),
                         [campo](const TPesquisaCampo& p) { return p.campo == campo; });
  if (it == pesquisas_.end() || !MainTable) return;
  const TPesquisaCampo& p = *it;
  // Taking the focus first runs the field's enter handler before the value changes. For the
  // freight price this is what records the old code, against which the exit then decides about the
  // toll.
  if (p.foco && campo->CanFocus() && ActiveControl() != campo) campo->SetFocus();
  Variant escolhido;
  if (p.palavra) {
    TF_PesquisaGlobal dialogo(this);
    dialogo.Query->SQL.SetText(p.sql());
    dialogo.ResultField = p.resultado;
    dialogo.WordSearch = true;
    escolhido = dialogo.Open();
  } else {
    escolhido =
        PesquisaGlobal2(p.sql(), p.resultado, pgWordSearch, p.operadorPadrao, p.campoPadrao);
  }
  if (!escolhido.IsNull()) {
    // A value can only be set while the record is being edited or inserted, so a record in browse
    // is put into edit first. This happens only after a choice, so that a cancelled search leaves
    // the record untouched.
    if (MainTable->State() == dsBrowse) MainTable->Edit();
    MainTable->FieldByName(p.coluna)->SetValue(escolhido);
  } else if (!p.saidaSempre) {
    return;
  }
  // Setting the field in code does not count as leaving it, so the exit is called by hand. It
  // fills the labels and copied fields of the new code at once.
  if (!p.semSaida && campo->OnExit) campo->OnExit(campo);
}

void TF_Fretes_CTRC_Detalhe::DBEdit_ConsignatarioExit(TObject*) {
  const Variant id = Campo("ID_ENTIDADE_CONSIGNATARIO")->Value();
  if (id.IsNull()) return;
  auto valor = [&](const char* coluna) {
    return BuscaValorCampo("VORTA_VEN.ENTIDADE", coluna, "ID_ENTIDADE", id).AsString();
  };
  Campo("NOME_CONSIGNATARIO")->SetAsString(valor("NOME"));
  const bool novo = Fretes()->State() == dsInsert;
  const bool mudou = ValorOuZero(Campo("ID_ENTIDADE_CONSIGNATARIO")->OldValue()) != ValorOuZero(id);
  // The address is copied only for a new document or another consignee; leaving the field with the
  // same code keeps what was typed over it. If the saved code was 120, 120 leaves the address
  // alone and 135 replaces it. The name, tax number and registration are read again in either
  // case.
  if (novo || mudou) {
    Campo("ENDERECO_CONSIGNATARIO")->SetAsString(valor("ENDERECO") + " " + valor("NUMERO"));
    Campo("CIDADE_CONSIGNATARIO")->SetAsString(valor("CIDADE"));
    Campo("UF_CONSIGNATARIO")->SetAsString(valor("UF"));
  }
  Campo("CPF_CNPJ_CONSIGNATARIO")->SetAsString(valor("CPF_CNPJ"));
  Campo("RG_INSC_CONSIGNATARIO")->SetAsString(valor("RG_INSCRICAO"));
}

void TF_Fretes_CTRC_Detalhe::AplicaPropriedadeRural() {
  struct Lado {
    TDBCheckBox* caixa;
    TDBEdit* campo;
    const char* coluna;
  };
  for (const Lado& l :
       {Lado{CB_RuralRemetente, DBEdit_PropriedadeRemetente, "ID_PROPRIEDADE_REMETENTE"},
        Lado{CB_RuralDestinatario, DBEdit_PropriedadeDestinatario,
             "ID_PROPRIEDADE_DESTINATARIO"}}) {
    // Each side shows its property field, label and button only while its box is marked.
    const bool rural = l.caixa->Checked();
    l.campo->SetVisible(rural);
    // The field's caption goes with it: alone it would name a missing field.
    if (auto* rotulo = dynamic_cast<TLabel*>(FindComponent("lbl" + l.campo->Name().substr(7))))
      rotulo->SetVisible(rural);
    if (auto* botao = dynamic_cast<TSpeedButton*>(FindComponent("SB_" + l.campo->Name())))
      botao->SetVisible(rural);
    // Unmarking the box also clears the property code, so that no hidden value is saved. The null
    // test comes first, so a record without a code is not put into edit just by opening the form.
    if (!rural && MainTable && !Campo(l.coluna)->IsNull()) {
      if (MainTable->State() == dsBrowse) MainTable->Edit();
      Campo(l.coluna)->Clear();
    }
  }
}

void TF_Fretes_CTRC_Detalhe::DBEdit_PropriedadeRemetenteExit(TObject*) {
  if (!lista_ || !lista_->AbrePropriedade(Campo("ID_PROPRIEDADE_REMETENTE")->Value())) return;
  // The query belongs to the list and is shared by both sides. It holds the property opened last,
  // so its values are copied at once and must not be read later as if they were still the
  // sender's.
  TQuery* p = lista_->Q_PropriedadeRural;
  Label_EnderecoRemetente->Caption = p->FieldByName("Propriedade")->AsString();
  Label_CidadeRemetente->Caption = p->FieldByName("Cidade")->AsString();
  Label_UFRemetente->Caption = p->FieldByName("UF")->AsString();
  Label_CPFRemetente->Caption = p->FieldByName("CPF")->AsString();
  Label_InscricaoRemetente->Caption = p->FieldByName("Inscricao")->AsString();
}

void TF_Fretes_CTRC_Detalhe::DBEdit_PropriedadeDestinatarioExit(TObject*) {
  const Variant id = Campo("ID_PROPRIEDADE_DESTINATARIO")->Value();
  if (!lista_ || !lista_->AbrePropriedade(id)) return;
  TQuery* p = lista_->Q_PropriedadeRural;
  const bool novo = Fretes()->State() == dsInsert;
  const bool mudou =
      ValorOuZero(Campo("ID_PROPRIEDADE_DESTINATARIO")->OldValue()) != ValorOuZero(id);
  // Unlike the sender, whose data is only shown in labels, the recipient's address is stored in
  // the document. It is taken from the property only for a new document or a changed property, so
  // a saved address is not rewritten each time the form opens.
  if (novo || mudou) {
    if (MainTable->State() == dsBrowse) MainTable->Edit();
    Campo("ENDERECO_DESTINATARIO")->SetAsString(p->FieldByName("Propriedade")->AsString());
    Campo("CIDADE_DESTINATARIO")->SetAsString(p->FieldByName("Cidade")->AsString());
    Campo("UF_DESTINATARIO")->SetAsString(p->FieldByName("UF")->AsString());
  }
  Label_CPFDestinatario->Caption = p->FieldByName("CPF")->AsString();
  Label_InscricaoDestinatario->Caption = p->FieldByName("Inscricao")->AsString();
}

void TF_Fretes_CTRC_Detalhe::DBEdit_TransportadoraExit(TObject*) {
  // The name is stored beside the code, so the document keeps its own copy of it.
  Campo("RAZAO_SOCIAL_TRANSPORTADORA")
      ->SetValue(BuscaValorCampo("VORTA_VEN.TRANSPORTADORA", "RAZAO_SOCIAL",
                                 "SEQUENCIAL_TRANSPORTADORA", Campo("TRANSPORTADORA")->Value()));
}

void TF_Fretes_CTRC_Detalhe::DBEdit_MotoristaExit(TObject*) {
  Campo("NOME_MOTORISTA")
      ->SetValue(BuscaValorCampo("VORTA_RH.FUNCIONARIO", "NOME", "CODIGO_FUNCIONARIO",
                                 Campo("CODIGO_MOTORISTA")->Value()));
}

void TF_Fretes_CTRC_Detalhe::DBEdit_SitTribExit(TObject*) {
  const Variant reducao =
      BuscaValorCampo("VORTA_FIS.SITUACAO_TRIBUTARIA", "CODIGO_TIPO_REDUCAO",
                      "CODIGO_SITUACAO_TRIBUTARIA", Campo("SITUACAO_TRIBUTACAO_ICMS")->Value());
  // The reduction rate can be typed only for a tax situation that has a reduction type.
  // ConfereGravacao applies the same rule when it demands the rate for CT-e, so the two must
  // change together.
  const bool comReducao = ValorOuZero(reducao) != 0;
  DBEdit_AliquotaReducao->SetEnabled(comReducao);
  DBEdit_AliquotaReducao->Color = comReducao ? clWindow : clBtnFace;
}

// ---- carried notes -----------------------------------------------------------------

void TF_Fretes_CTRC_Detalhe::ReabreNotas() {
  Q_FreteCTRCNota->Close();
  // The parameter is set while the query is closed, and the opening then reads the notes of the
  // current document. An empty key is passed as 0.
  Q_FreteCTRCNota->ParamByName("ID_FRETE_CTRC").SetAsFloat(Numero("ID_FRETE_CTRC"));
  Q_FreteCTRCNota->Open();
}

void TF_Fretes_CTRC_Detalhe::b_AdicionaNotaClick(TObject*) {
  // The note refers to the document, so the document is saved first.
  if (Fretes()->Editing()) {
    Grava();
    // Saving takes the record out of edit, so it is put back for the clerk to go on with the
    // document once the note is done.
    Fretes()->Edit();
  }
  ReabreNotas();
  F_Frete_CTRC_Nota->NovoRegistro(Q_FreteCTRCNota);
  // Reads the notes again because the type and model descriptions are computed by the select and
  // are not known for a row just typed.
  ReabreNotas();
}

void TF_Fretes_CTRC_Detalhe::b_ModificaNotaClick(TObject*) {
  if (Q_FreteCTRCNota->IsEmpty()) return;
  F_Frete_CTRC_Nota->AlteraRegistro(Q_FreteCTRCNota);
  ReabreNotas();
}

void TF_Fretes_CTRC_Detalhe::b_ExcluiNotaClick(TObject*) {
  if (Q_FreteCTRCNota->IsEmpty()) return;
  F_Frete_CTRC_Nota->ExcluiRegistro(Q_FreteCTRCNota);
  ReabreNotas();
}

// ---- fields -----------------------------------------------------------------------

void TF_Fretes_CTRC_Detalhe::MostraCidade(const char* coluna, TLabel* nome, TLabel* uf) {
  const Variant cidade = Campo(coluna)->Value();
  // An empty code clears both labels without asking the database, so the town shown before does
  // not stay beside an empty field.
  const bool vazia = cidade.IsNull() || Trim(cidade.AsString()).empty();
  nome->Caption =
      vazia ? std::string()
            : BuscaValorCampo("VORTA_FIN.CIDADE", "DESCRICAO", "ID_CIDADE", cidade).AsString();
  uf->Caption = vazia ? std::string()
                      : BuscaValorCampo("VORTA_FIN.CIDADE", "UF", "ID_CIDADE", cidade).AsString();
}

void TF_Fretes_CTRC_Detalhe::DBEdit_LocalColetaExit(TObject*) {
  MostraCidade("ID_CIDADE_COLETA", Label_LocalColeta, Label_UFColeta);
}

void TF_Fretes_CTRC_Detalhe::DBEdit_LocalEntregaExit(TObject*) {
  MostraCidade("ID_CIDADE_ENTREGA", Label_LocalEntrega, Label_UFEntrega);
}

void TF_Fretes_CTRC_Detalhe::DBEdit_CidadePlacaExit(TObject*) {
  if (Campo("ID_CIDADE_PLACA")->IsNull()) return;
  MostraCidade("ID_CIDADE_PLACA", Label_CidadePlaca, Label_UFCidadePlaca);
}

// A plate state must be one on file; the clerk stays on it until it is.
void TF_Fretes_CTRC_Detalhe::DBEdit_UFPlacaExit(TObject*) {
  const std::string uf = Trim(Campo("UF_PLACA_V")->AsString());
  if (uf.empty()) return;
  // A state counts as on file when a name is found for it. A blank state has already been accepted
  // above; anything unknown brings the message, and the focus goes back to the field.
  if (!BuscaValorCampo("VORTA_MAT.ESTADO", "NOME", "UF", Variant(uf)).AsString().empty()) return;
  Recusa("Unidade de Federação não localizada! Verifique se foi informada corretamente.",
         DBEdit_UFPlaca);
}

void TF_Fretes_CTRC_Detalhe::DBEdit_DataEmissaoExit(TObject*) {
  // Offers the issue date as the return date, but never replaces one already typed.
  // ConfereGravacao repeats this at the save, for a clerk who never left the issue date field.
  if (Campo("DATA_RETORNO")->IsNull())
    Campo("DATA_RETORNO")->SetValue(Campo("DATA_EMISSAO")->Value());
}

// The sender's labels show what the document will carry for it: name,
// address, town, state, CNPJ and state registration.
void TF_Fretes_CTRC_Detalhe::DBEdit_RemetenteExit(TObject*) {
  auto e = AbreQuery(kEntidade, {{"ID_ENTIDADE", Campo("ID_ENTIDADE_REMETENTE")->Value()}});
  auto valor = [&](const char* coluna) {
    // An entity not found gives empty texts for every label, so the previous sender's data does
    // not remain on the screen.
    return e->IsEmpty() ? std::string() : e->FieldByName(coluna)->AsString();
  };
  Label_NomeRemetente->Caption = valor("NOME");
  Label_EnderecoRemetente->Caption =
      e->IsEmpty() ? std::string() : valor("ENDERECO") + " " + valor("NUMERO");
  Label_CidadeRemetente->Caption = valor("CIDADE");
  // This caption is more than display: DBEdit_NaturezaCargaExit takes the sender's state from it
  // to find the CFOP. Whatever changes the sender must keep it up to date. A rural property
  // overwrites it with its own state.
  Label_UFRemetente->Caption = valor("UF");
  Label_CPFRemetente->Caption = valor("CPF_CNPJ");
  Label_InscricaoRemetente->Caption = valor("RG_INSCRICAO");
}

void TF_Fretes_CTRC_Detalhe::DBEdit_DestinatarioExit(TObject*) {
  const Variant id = Campo("ID_ENTIDADE_DESTINATARIO")->Value();
  auto e = AbreQuery(kEntidade, {{"ID_ENTIDADE", id}});
  auto valor = [&](const char* coluna) {
    return e->IsEmpty() ? std::string() : e->FieldByName(coluna)->AsString();
  };
  Label_NomeDestinatario->Caption = valor("NOME");
  const bool novo = Fretes()->State() == dsInsert;
  const bool mudou = ValorOuZero(Campo("ID_ENTIDADE_DESTINATARIO")->OldValue()) != ValorOuZero(id);
  // A saved document keeps its recipient's address while the entity is the same, even if the
  // register has changed since. The labels below always show the register as it is now.
  if (novo || mudou) {
    Campo("ENDERECO_DESTINATARIO")->SetAsString(valor("ENDERECO") + " " + valor("NUMERO"));
    Campo("CIDADE_DESTINATARIO")->SetAsString(valor("CIDADE"));
    Campo("UF_DESTINATARIO")->SetAsString(valor("UF"));
  }
  Label_CPFDestinatario->Caption = valor("CPF_CNPJ");
  Label_InscricaoDestinatario->Caption = valor("RG_INSCRICAO");
  // The address can be typed over only for entities of type 'E'. For any other type, or an entity
  // not found, the three fields are read-only.
  const bool digitavel = valor("TIPO_ENTIDADE") == "E";
  for (TDBEdit* e : {DBEdit_EnderecoDestinatario, DBEdit_CidadeDestinatario, DBEdit_UFDestinatario})
    e->ReadOnly = !digitavel;
}

void TF_Fretes_CTRC_Detalhe::DBEdit_NaturezaCargaExit(TObject*) {
  if (Campo("ID_NATUREZA_CARGA")->IsNull()) {
    MessageDlg("A Natureza da Carga é de preenchimento Obrigatório!", mtInformation, {mbOK});
    Focaliza(DBEdit_NaturezaCarga);
    // Returns without an exception, so the rest of the entry goes on. The save refuses a document
    // without a nature in any case.
    return;
  }
  Label_NaturezaCarga->Caption =
      BuscaValorCampo("VORTA_PEC.NATUREZA_CARGA", "DESCRICAO", "ID_NATUREZA_CARGA",
                      Campo("ID_NATUREZA_CARGA")->Value())
          .AsString();
  v_new_natureza_carga = Numero("ID_NATUREZA_CARGA");
  // The old value is the one FormShow read and is not moved forward here. A new document starts
  // from 0, so its first nature brings a CFOP. A saved document asks for one only when the nature
  // differs from the stored one, and a CFOP corrected by hand is otherwise kept.
  if (v_new_natureza_carga != v_old_natureza_carga)
    Frete_Natureza_Operacao(Numero("QUEMPAGA"), Label_UFRemetente->Caption,
                            Campo("UF_DESTINATARIO")->AsString());
}

void TF_Fretes_CTRC_Detalhe::Frete_Natureza_Operacao(double QuemPaga,
                                                     const std::string& UFRemetente,
                                                     const std::string& UFDestinatario) {
  // Without both states no route can be looked up, so the clerk is told and the CFOP stays as it
  // was. A lone "-" is treated like a blank.
  if (UFRemetente.empty() || UFRemetente == "-") {
    Application().MessageBox("U.F. do Remetente inexistente ou não Informado!", "", MB_OK);
    return;
  }
  if (UFDestinatario.empty() || UFDestinatario == "-") {
    Application().MessageBox("U.F. do Destinatário inexistente ou não Informado!", "", MB_OK);
    return;
  }
  // The value is only checked to lie from 0 to 3; it does not take part in the lookup, which
  // depends on the two states alone.
  if (QuemPaga < 0 || QuemPaga > 3) {
    Application().MessageBox("Tipo de Frete(Pago/A Pagar) não Informado!", "", MB_OK);
    return;
  }
  auto cfop = AbreQuery(kCfopFrete, {{"UF_REMETENTE", Variant(UFRemetente)},
                                     {"UF_DESTINATARIO", Variant(UFDestinatario)}});
  // A route not on file leaves the present CFOP alone. A found code is written as text with at
  // least four digits, so 932 would become "0932".
  if (!cfop->IsEmpty())
    Campo("CODIGO_NATUREZA_OPERACAO")
        ->SetAsString(
            FormatFloat("0000", cfop->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsFloat()));
}

void TF_Fretes_CTRC_Detalhe::DBEdit_VeiculoExit(TObject*) {
  // Clearing the code opens the plate fields for a vehicle that is not registered. What they hold
  // is left for the clerk to change.
  if (Campo("CODIGO_VEICULO")->IsNull()) {
    HabilitaBotoesVeiculo(true);
    return;
  }
  auto descricao = AbreQuery(
      kDescricaoVeiculo,
      {{"codigo",
        Variant(static_cast<double>(static_cast<long long>(Campo("CODIGO_VEICULO")->AsFloat())))}});
  // The query always has a row, so an unknown vehicle shows itself by an empty description. The
  // plate fields are opened and the focus returns to the code.
  if (descricao->FieldByName("DESCRICAO")->AsString().empty()) {
    HabilitaBotoesVeiculo(true);
    MessageDlg("O veículo informado não existe cadastrado no módulo patrimonial!", mtError, {mbOK});
    Focaliza(DBEdit_Veiculo);
    return;
  }
  auto veiculo = AbreQuery(kVeiculo, {{"CODIGO", Campo("CODIGO_VEICULO")->Value()}});
  if (!veiculo->IsEmpty()) {
    Campo("MARCA_VEICULO")->SetValue(veiculo->FieldByName("MARCA")->Value());
    Campo("PLACA")->SetValue(veiculo->FieldByName("NUMERO_PLACA")->Value());
    Campo("UF_PLACA_V")->SetValue(veiculo->FieldByName("UF_PLACA")->Value());
    Campo("PLACA_CARRETA")->SetValue(veiculo->FieldByName("PLACA_CARRETA")->Value());
  }
  // Make, plates and state now come from the register, so they are locked. The focus goes on to
  // the town of the plate, which the register does not supply.
  HabilitaBotoesVeiculo(false);
  Focaliza(DBEdit_CidadePlaca);
}

void TF_Fretes_CTRC_Detalhe::DBEdit_PrecoFreteEnter(TObject*) {
  // Keeps the code the field had on entry, so that the exit can tell a new price from a mere pass
  // through the field.
  v_old_id_preco_frete = Numero("ID_PRECO_FRETE");
}

void TF_Fretes_CTRC_Detalhe::DBEdit_PrecoFreteExit(TObject*) {
  const double preco = Numero("ID_PRECO_FRETE");
  if (preco == 0) {
    // With no price per tonne, DBEdit_ValorFreteEnter computes nothing and leaves the freight
    // value to be typed.
    Valor_Frete = 0;
    InicForm = false;
    return;
  }
  auto q = AbreQuery(kPrecoFrete, {{"ID_PRECO_FRETE", Variant(preco)},
                                   {"CODIGO_EMPRESA", Variant(lista_->Empresa())}});
  // The code is looked up together with the company. When there is no such price the code is
  // cleared, so it cannot be saved, and Valor_Frete keeps what it had.
  if (q->IsEmpty()) {
    InicForm = false;
    MessageDlg("Código preço frete inválido", mtError, {mbOK});
    Focaliza(DBEdit_PrecoFrete);
    Campo("ID_PRECO_FRETE")->Clear();
    return;
  }
  Valor_Frete = q->FieldByName("VALOR_FRETE")->AsFloat();
  Label_PrecoFrete->Caption = q->FieldByName("COMPLEMENTO_CIDADE")->AsString();
  if (!q->FieldByName("TIPO_FRETE")->IsNull())
    Campo("TIPO_PRECO")->SetAsFloat(q->FieldByName("TIPO_FRETE")->AsFloat());
  // The toll of the price table is a suggestion, taken when the code has changed since the field
  // was entered. On the call from FormShow the flag keeps the stored toll, and passing through the
  // field with the same code keeps one typed by hand.
  if (!InicForm && preco != v_old_id_preco_frete)
    Campo("VALOR_PEDAGIO")->SetAsFloat(q->FieldByName("VALOR_PEDAGIO")->AsFloat());
  Label_ValorTonelada->Caption = FormatFloat("###,##0.00", Valor_Frete);
  // The order matters: Valor_Frete is already set, so when the focus reaches the freight value its
  // enter handler computes the subtotal from it. Calcula_Total must come after, to add up the new
  // subtotal.
  Focaliza(DBEdit_ValorFrete);
  Calcula_Total();
  InicForm = false;
}

void TF_Fretes_CTRC_Detalhe::DBEdit_ValorFreteEnter(TObject*) {
  const double peso = Numero("PESO_FRETE");
  // The price is per tonne and the weight in kilos: 25,430 kg at 47.30 is 25.43 x 47.30 =
  // 1202.839, stored as 1202.84. Rounding goes through three places first, which can matter:
  // 10.3746 becomes 10.375 and then 10.38, where one step would give 10.37. With no price or no
  // weight the typed value stays; otherwise entering the field computes it anew.
  if (Valor_Frete > 0 && peso > 0)
    Campo("VALOR_SUBTOTAL")
        ->SetAsFloat(ArredondaPar(ArredondaPar(peso / 1000 * Valor_Frete, 3), 2));
}

void TF_Fretes_CTRC_Detalhe::Calcula_Total() {
  // Controls may call this while no table is assigned or open, when there is no record to add up.
  if (!MainTable || !MainTable->Active()) return;
  // Sums of money in cents, as the document is charged, and not the
  // remainders of their binary sum.
  const double soma =
      ArredondaPar(Numero("VALOR_SUBTOTAL") + Numero("VALOR_SEC_CAT") + Numero("VALOR_DESPESAS") +
                       Numero("VALOR_PEDAGIO") + Numero("VALOR_OUTROS"),
                   2);
  // The base is the sum of the five parts. With 1202.84 of freight, 10.00, 5.50 and 32.16 of the
  // others and nothing else, it is 1250.50.
  Campo("BASE_CALCULO")->SetAsFloat(soma);
  // The tax is added to the total only when the company's parameter says so. For a base of 1250.50
  // and an ICMS of 150.06 the total is 1400.56 with it and 1250.50 without it. The tax itself is
  // not computed here but on leaving the rate.
  const bool comICMS = ValorOuZero(Parametro("ICMS_PAGO_TOMADOR")) != 0;
  Campo("VALOR_TOTAL")->SetAsFloat(ArredondaPar(soma + (comICMS ? Numero("VALOR_ICMS") : 0), 2));
}

void TF_Fretes_CTRC_Detalhe::DBEdit_AliquotaExit(TObject*) {
  // The test is on the text as displayed, with a decimal comma, so it depends on the fields'
  // two-place format. A blank or "0,00" base or rate leaves the ICMS as it is. Otherwise 1250.50
  // at 12 gives 150.06.
  auto preenchido = [](const std::string& t) { return !t.empty() && t != "0,00"; };
  if (preenchido(Campo("BASE_CALCULO")->Text()) && preenchido(Campo("ALIQUOTA")->Text()))
    Campo("VALOR_ICMS")
        ->SetAsFloat(ArredondaPar(Numero("BASE_CALCULO") * Numero("ALIQUOTA") / 100, 2));
}

// The remarks take the standard line only where the clerk could type them: a
// document released for emission shows them locked, and a key must not
// change what the form shows as locked.
bool TF_Fretes_CTRC_Detalhe::ObservacaoEditavel() const {
  return DBMemo_Observacao->AcceptsInput() && !DBMemo_Observacao->ReadOnly;
}

void TF_Fretes_CTRC_Detalhe::InsereObservacaoPadrao() {
  // F3 and F8 come while the memo may still hold what was just typed: the
  // remark takes it first, so that the standard line is added to it.
  DBMemo_Observacao->DataLink().UpdateRecord();
  // Room is judged by the text already there: 92 characters still take the standard line, 93 are
  // refused and nothing changes.
  if (Length(Campo("OBSERVACAO")->AsString()) > 92) {
    MessageDlg("Não há espaço suficiente para colar a Observação padrão!!!", mtInformation, {mbOK});
    return;
  }
  AdicionaLinhaObservacao(Parametro("OBSERVACAO_CTRC").AsString());
}

void TF_Fretes_CTRC_Detalhe::AdicionaLinhaObservacao(const std::string& linha) {
  const std::string texto = Campo("OBSERVACAO")->AsString();
  // With nothing on either side the record is not touched, so it is not put into edit for no
  // reason.
  if (texto.empty() && linha.empty()) return;
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  // The first remark stands alone; later ones go on a new line below. "A" followed by "B" is
  // stored as A, a line break, B.
  Campo("OBSERVACAO")->SetAsString(texto.empty() ? linha : texto + "\r\n" + linha);
}

// Chilled or frozen goods of the company's own note travel under the
// temperature their kind asks for; frozen ones first when both travel.
void TF_Fretes_CTRC_Detalhe::B_CondicoesEspeciaisClick(TObject*) {
  auto q = AbreQuery(kConservacaoNota, {{"NOTA_SAIDA", Campo("NOTA_SAIDA_TRANSPORTADA")->Value()}});
  std::string linha;
  if (!q->IsEmpty() && Numero("NOTA_PROPRIA") == 1) {
    // Only the first row is read. The query sorts by description, so 'CONGELADO' comes before
    // 'RESFRIADO' when the note has both. A document whose carried note is not the company's own
    // gets no temperature line.
    const std::string tipo = q->FieldByName("DESCRICAO")->AsString();
    if (tipo == "CONGELADO") linha = "MANTER CONGELADO DE -25C A -15C ";
    if (tipo == "RESFRIADO") linha = "MANTER RESFRIADO DE 0C A 5C ";
  }
  AdicionaLinhaObservacao(linha);
}

// ---- checks before the post ----------------------------------------------------------

void TF_Fretes_CTRC_Detalhe::ConfereGravacao() {
  // Released for emission, the document is the CT-e's source: until it is
  // released for alteration it is saved as it stands, with nothing written
  // (not even who altered it), or not at all.
  if (Fretes()->State() == dsEdit && Numero("LIBERADO") == 1) {
    // RegistroAlterado decides between refusing and letting the save pass. The return comes before
    // the first field is written below, since any write would itself make the record a changed
    // one.
    if (RegistroAlterado(Fretes()))
      Recusa("Não é possível Alterar o CTRC, pois o CTRC está liberado para emissão!", nullptr,
             mtError);
    return;
  }
  // Defaults are filled before the checks, so the return date is there whether or not the clerk
  // ever left the issue date field.
  if (Campo("DATA_RETORNO")->IsNull())
    Campo("DATA_RETORNO")->SetValue(Campo("DATA_EMISSAO")->Value());
  if (Campo("NUMERO_CTRC")->IsNull())
    Recusa("É necessário Informar o número CTRC!", DBEdit_NumeroCTRC);
  if (Campo("DATA_EMISSAO")->IsNull())
    Recusa("É necessário Informar a data de Emissão!", DBEdit_DataEmissao);

  const bool cte = ValorOuZero(Parametro("UTILIZA_CTE")) == 1;
  // These demands hold only for companies that issue CT-e. Some are needed for nothing else, such
  // as the goods' value, the tax situation and the vehicle; others are checked again below for
  // everyone, where a zero is refused as well.
  if (cte) {
    if (Campo("ID_CIDADE_COLETA")->IsNull())
      Recusa("É necessário Informar o Local de Coleta!", DBEdit_LocalColeta);
    if (Campo("TOTAL_FATURA")->IsNull())
      Recusa("É necessário Informar o Valor da Fatura!", DBEdit_ValorMercadoria);
    if (Campo("ID_CIDADE_ENTREGA")->IsNull())
      Recusa("É necessário Informar o Local da Entrega!", DBEdit_LocalEntrega);
    if (Campo("ID_ENTIDADE_REMETENTE")->IsNull())
      Recusa("É necessário Informar dados do Remetente!", DBEdit_Remetente);
    if (Campo("ID_ENTIDADE_DESTINATARIO")->IsNull())
      Recusa("É necessário Informar dados do Destinatário!", DBEdit_Destinatario);
    if (Campo("SITUACAO_TRIBUTACAO_ICMS")->AsString().empty())
      Recusa("É necessário Informar a Situação Tributária do ICMS!", DBEdit_SitTrib);
    const Variant reducao =
        BuscaValorCampo("VORTA_FIS.SITUACAO_TRIBUTARIA", "CODIGO_TIPO_REDUCAO",
                        "CODIGO_SITUACAO_TRIBUTARIA", Campo("SITUACAO_TRIBUTACAO_ICMS")->Value());
    // A tax situation with a reduction needs its rate, and 0 counts as not given. It is the same
    // condition that opens the field in DBEdit_SitTribExit.
    if (ValorOuZero(reducao) != 0 && Numero("ALIQUOTA_REDUCAO") == 0)
      Recusa("É necessário informar o campo Alíquota de Redução!", DBEdit_AliquotaReducao);
    if (Campo("CODIGO_NATUREZA_OPERACAO")->AsString().empty())
      Recusa("É necessário Informar o CFOP.", DBEdit_CFOP);
    if (Campo("QUEMPAGA")->IsNull())
      Recusa("É necessário Informar o campo Quem Paga do Frete!", RG_Frete);
    if (Campo("CODIGO_VEICULO")->IsNull())
      Recusa("É necessário Informar o campo Código Veículo!", DBEdit_Veiculo);
    // The code was only known to be filled in; here it must also exist in the tax situation table.
    auto situacao =
        AbreQuery(kSituacaoTributaria, {{"CODIGO", Campo("SITUACAO_TRIBUTACAO_ICMS")->Value()}});
    if (situacao->IsEmpty())
      Recusa("Situação Tributária ICMS inexistente !", DBEdit_SitTrib, mtError);
  }

  // From here on the record is written to, although later checks may still refuse. A refused
  // document therefore stays in edit with its remarks in capitals and its company set; a second
  // try writes the same values again.
  Campo("OBSERVACAO")->SetAsString(AnsiUpperCase(Campo("OBSERVACAO")->AsString()));
  Campo("CODIGO_EMPRESA")->SetAsFloat(lista_->Empresa());
  // Only a document that already existed is marked as altered, with the user's name. A new one is
  // not.
  if (Fretes()->State() != dsInsert) {
    Campo("USUARIO_ALTERACAO")->SetAsString(UsuarioAtual());
    Campo("ALTERADO")->SetAsFloat(1);
  }

  // For codes a 0 counts as missing. The CT-e checks above test null only, so this stricter test
  // is the one that catches a zero.
  auto vazioOuZero = [this](const char* campo) {
    return Campo(campo)->IsNull() || Numero(campo) == 0;
  };
  if (vazioOuZero("ID_ENTIDADE_REMETENTE"))
    Recusa("O campo Entidade do Remetente não foi informado!", DBEdit_Remetente);
  if (vazioOuZero("ID_ENTIDADE_DESTINATARIO"))
    Recusa("O campo Entidade do Destinatário não foi informado!", DBEdit_Destinatario);
  if (vazioOuZero("ID_NATUREZA_CARGA"))
    Recusa("O campo Natureza Carga não foi informado!", DBEdit_NaturezaCarga);
  if (vazioOuZero("ID_CIDADE_COLETA"))
    Recusa("O campo Local de Coleta não foi informado!", DBEdit_LocalColeta);
  if (vazioOuZero("ID_CIDADE_ENTREGA"))
    Recusa("O campo Local de Entrega não foi informado!", DBEdit_LocalEntrega);
  if (Campo("CODIGO_NATUREZA_OPERACAO")->AsString().empty())
    Recusa("O campo CFOP não foi informado!", DBEdit_CFOP);

  // Accepts only codes of the same operation as the CFOP search, so a typed code must be one the
  // search could have offered.
  auto natureza = AbreQuery(
      kNaturezaOperacao,
      {{"CODIGO_NATUREZA_OPERACAO", Variant(Campo("CODIGO_NATUREZA_OPERACAO")->AsString())}});
  if (natureza->IsEmpty()) Recusa("Natureza de Operação inexistente !", DBEdit_CFOP, mtError);

  // The trip is optional. When given, it should have the document's driver and plate, but a
  // difference only asks the clerk, who may go on. An empty driver or plate matches no trip and
  // asks as well.
  if (!Campo("ID_VIAGEM_TRANSPORTADORA")->IsNull()) {
    auto viagem = AbreQuery(kViagem, {{"VIAGEM", Campo("ID_VIAGEM_TRANSPORTADORA")->Value()},
                                      {"MOTORISTA", Campo("CODIGO_MOTORISTA")->Value()},
                                      {"PLACA", Campo("PLACA")->Value()}});
    if (viagem->IsEmpty() &&
        MessageDlg("Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja "
                   "Continuar? ",
                   mtConfirmation, mbYesNo) != mrYes)
      Abort();
  }

  if (cte && !Campo("CODIGO_VEICULO")->IsNull()) {
    auto veiculo = AbreQuery(kRntrc, {{"CODIGO", Campo("CODIGO_VEICULO")->Value()}});
    // The transporter registration is read from the vehicle's own record and not from
    // DBEdit_NumeroRNTRC. A vehicle not found passes this check; one found without the
    // registration is refused, as it has to be completed in its register.
    if (!veiculo->IsEmpty() && veiculo->FieldByName("RNTRC")->AsString().empty())
      Recusa(
          "É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de "
          "Bens!",
          DBEdit_Veiculo, mtError);
  }

  // Applies only when the order category for outgoing freight is set to produce record 70. Other
  // companies are not asked about these fields.
  auto categoria = AbreQuery(kRegistro70, {{"CODIGO_EMPRESA", Variant(lista_->Empresa())}});
  if (!categoria->IsEmpty() && categoria->FieldByName("REGISTRO_70")->AsFloat() == 1) {
    // All four fields are looked at before asking, so the clerk gets one question however many are
    // missing. Answering yes saves the document as it is; anything else aborts.
    bool falta = false;
    for (const char* campo : {"SERIE_NF_TRANSPORTADA", "EMISSAO_NF_TRANSPORTADA",
                              "TOTAL_NF_TRANSPORTADA", "MODELO_NF_TRANSPORTADA"})
      if (Campo(campo)->AsString().empty()) falta = true;
    if (falta &&
        MessageDlg("A Categoria de pedido dos parâmetros de venda referente a saídas de fretes "
                   "está parametrizada para gerar o arquivo 70 do Sintegra,e está faltando "
                   "informar alguns campos referente a nota fiscal transportada, essas "
                   "informações são necessárias para geração do Sintegra. Deseja Continuar? ",
                   mtConfirmation, mbYesNo) != mrYes)
      Abort();
  }
}

}  // namespace vorta
