#include "invoicing/U_Fretes_CTRC_Detalhe.h"

#include <algorithm>
#include <cmath>

#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Frete_CTRC_Nota.h"
#include "invoicing/U_Fretes_CTRC.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Keys.h"

namespace vorta {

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

const char* const kPesquisaPropriedades = R"sql(
SELECT /*PRG# 5129*/ P.DESCRICAO "Propriedade", C.DESCRICAO "Cidade",
       C.UF "UF", P.ID_PROPRIEDADE_RURAL "id_propriedade_rural"
  FROM VORTA_PEC.PROPRIEDADE_RURAL P, VORTA_FIN.CEP CE, VORTA_FIN.CIDADE C
 WHERE CE.CEP (+) = P.CEP
   AND C.ID_CIDADE (+) = CE.CODIGO_CIDADE
   AND P.ID_ENTIDADE = :ID_ENTIDADE
 ORDER BY 1, 2
)sql";

const char* const kPesquisaNaturezas = R"sql(
SELECT /*PRG# 5129*/ ID_NATUREZA_CARGA "Código", DESCRICAO "Descrição"
  FROM VORTA_PEC.NATUREZA_CARGA
 WHERE NVL(SITUACAO, 'A') <> 'I'
 ORDER BY 1
)sql";

const char* const kPesquisaPrecos = R"sql(
SELECT /*PRG# 5129*/ ID_PRECO_FRETE "Código", COMPLEMENTO_CIDADE "Descrição",
       DECODE(TIPO_FRETE, 1, 'CARNE', 2, 'FARINHA', 3, 'SEBO') "Tipo Frete"
  FROM VORTA_PEC.PRECO_FRETE
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY COMPLEMENTO_CIDADE, TIPO_FRETE
)sql";

const char* const kPesquisaSituacoes = R"sql(
SELECT /*PRG# 5129*/ DESCRICAO "descrição", CODIGO_SITUACAO_TRIBUTARIA "Código"
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA
 ORDER BY 1
)sql";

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

const char* const kPesquisaTransportadoras = R"sql(
select /*PRG# 5129*/ Razao_Social "Razão Social", Sequencial_Transportadora "Código"
  from VORTA_VEN.TRANSPORTADORA
 WHERE razao_social like :wordsearch
)sql";

const char* const kPesquisaUfs = R"sql(
select /*PRG# 5129*/ UF "UF", NOME "Estado" from VORTA_MAT.ESTADO WHERE nome like :wordsearch
)sql";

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

const char* const kSerieCategoria = R"sql(
SELECT /*PRG# 5129*/ C.SERIE FROM VORTA_VEN.CATEGORIA_PEDIDO C, VORTA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND C.SEQUENCIAL_CATEGORIA_PEDIDO = P.CATEGORIA_FRETE_SAIDA
)sql";

const char* const kCfopFrete = R"sql(
SELECT /*PRG# 5129*/ CODIGO_NATUREZA_OPERACAO FROM VORTA_VEN.NATUREZA_OPERACAO_FRETE
 WHERE UF_REMETENTE = :UF_REMETENTE AND UF_DESTINATARIO = :UF_DESTINATARIO
)sql";

const char* const kDescricaoVeiculo = R"sql(
SELECT /*PRG # 4233*/ substr(vorta_fro.descricao_equipamento(:codigo),1,30) Descricao FROM Dual
)sql";

const char* const kVeiculo = R"sql(
SELECT SUBSTR(M.DESCRICAO, 1, 15) MARCA, E.NUMERO_PLACA, E.UF_PLACA, E.PLACA_CARRETA
  FROM VORTA_FRO.EQUIPAMENTO E, VORTA_FRO.MARCA M
 WHERE E.CODIGO_EQUIPAMENTO = :CODIGO AND M.CODIGO_MARCA = E.CODIGO_MARCA
)sql";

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

// Halves to the even neighbour, as the document's amounts are rounded.
double ArredondaPar(double valor, int casas) {
  const long double fator = std::pow(10.0L, casas);
  return static_cast<double>(std::nearbyint(static_cast<long double>(valor) * fator) / fator);
}

}  // namespace

TF_Fretes_CTRC_Detalhe::TF_Fretes_CTRC_Detalhe(TComponent* owner) : TF_DetailGrid2(owner) {
  Caption = "Detalhes Fretes";
  Width = 800;
  Height = 600;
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

  auto edit = [this, ds](const char* name, TWinControl* parent, const char* campo) {
    auto* e = make<TDBEdit>(this, name, parent);
    e->bind(ds, campo);
    return e;
  };
  auto rotulo = [this](const char* name, TWinControl* parent) {
    return make<TLabel>(this, name, parent);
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

  DBEdit_Chave = edit("DBEdit_Chave", TabSheet1, "ID_FRETE_CTRC");
  DBEdit_Chave->ReadOnly = true;
  DBEdit_Chave->TabStop = false;
  DBEdit_NumeroCTRC = edit("DBEdit_NumeroCTRC", TabSheet1, "NUMERO_CTRC");
  DBEdit_NumeroCTRC->CharCase = ecUpperCase;
  DBEdit_DataEmissao = edit("DBEdit_DataEmissao", TabSheet1, "DATA_EMISSAO");
  DBEdit_DataEmissao->OnExit = [this](TObject* s) { DBEdit_DataEmissaoExit(s); };
  DBEdit_DataRetorno = edit("DBEdit_DataRetorno", TabSheet1, "DATA_RETORNO");
  DBEdit_DataPrevisao = edit("DBEdit_DataPrevisao", TabSheet1, "DATA_PREVISAO_ENTREGA");
  DBEdit_Serie = edit("DBEdit_Serie", TabSheet1, "SERIE");
  RG_Frete =
      radio("RG_Frete", "Frete", "QUEMPAGA", {{"Pago", "0"}, {"A Pagar", "1"}, {"Outros", "3"}});
  RG_TipoFrete = radio("RG_TipoFrete", "Tipo de Frete ", "TIPO_PRECO",
                       {{"Carne", "1"}, {"Farinha", "2"}, {"Sebo", "3"}});
  RG_TipoViagem =
      radio("RG_TipoViagem", "Tipo Viagem", "TIPO_VIAGEM", {{"Ida", "I"}, {"Volta", "V"}});
  RG_TipoServico = radio("RG_TipoServico", "Tipo Serviço", "TIPO_SERVICO",
                         {{"Normal", "0"}, {"Subcontratação", "1"}});
  DBEdit_Remetente = edit("DBEdit_Remetente", TabSheet1, "ID_ENTIDADE_REMETENTE");
  DBEdit_Remetente->OnExit = [this](TObject* s) { DBEdit_RemetenteExit(s); };
  Label_NomeRemetente = rotulo("Label_NomeRemetente", TabSheet1);
  Label_UFRemetente = rotulo("Label_UFRemetente", TabSheet1);
  auto rural = [this, ds](const char* name, const char* campo) {
    auto* c = make<TDBCheckBox>(this, name, TabSheet1);
    c->Caption = "Pr. Rural";
    c->ValueChecked = "1";
    c->ValueUnchecked = "0";
    c->bind(ds, campo);
    return c;
  };
  CB_RuralRemetente = rural("CB_RuralRemetente", "PROPRIEDADE_RURAL_REMETENTE");
  DBEdit_PropriedadeRemetente =
      edit("DBEdit_PropriedadeRemetente", TabSheet1, "ID_PROPRIEDADE_REMETENTE");
  DBEdit_PropriedadeRemetente->OnExit = [this](TObject* s) { DBEdit_PropriedadeRemetenteExit(s); };
  Label_EnderecoRemetente = rotulo("Label_EnderecoRemetente", TabSheet1);
  Label_CidadeRemetente = rotulo("Label_CidadeRemetente", TabSheet1);
  Label_CPFRemetente = rotulo("Label_CPFRemetente", TabSheet1);
  Label_InscricaoRemetente = rotulo("Label_InscricaoRemetente", TabSheet1);
  DBEdit_Destinatario = edit("DBEdit_Destinatario", TabSheet1, "ID_ENTIDADE_DESTINATARIO");
  CB_RuralDestinatario = rural("CB_RuralDestinatario", "PROPRIEDADE_RURAL_DESTINATARIO");
  DBEdit_PropriedadeDestinatario =
      edit("DBEdit_PropriedadeDestinatario", TabSheet1, "ID_PROPRIEDADE_DESTINATARIO");
  DBEdit_PropriedadeDestinatario->OnExit = [this](TObject* s) {
    DBEdit_PropriedadeDestinatarioExit(s);
  };
  Label_CPFDestinatario = rotulo("Label_CPFDestinatario", TabSheet1);
  Label_InscricaoDestinatario = rotulo("Label_InscricaoDestinatario", TabSheet1);
  for (TDBCheckBox* c : {CB_RuralRemetente, CB_RuralDestinatario})
    c->OnClick = [this](TObject*) {
      if (Visible()) AplicaPropriedadeRural();
    };
  DBEdit_Destinatario->OnExit = [this](TObject* s) { DBEdit_DestinatarioExit(s); };
  Label_NomeDestinatario = rotulo("Label_NomeDestinatario", TabSheet1);
  DBEdit_EnderecoDestinatario =
      edit("DBEdit_EnderecoDestinatario", TabSheet1, "ENDERECO_DESTINATARIO");
  DBEdit_CidadeDestinatario = edit("DBEdit_CidadeDestinatario", TabSheet1, "CIDADE_DESTINATARIO");
  DBEdit_UFDestinatario = edit("DBEdit_UFDestinatario", TabSheet1, "UF_DESTINATARIO");
  DBEdit_Veiculo = edit("DBEdit_Veiculo", TabSheet1, "CODIGO_VEICULO");
  DBEdit_Veiculo->OnExit = [this](TObject* s) { DBEdit_VeiculoExit(s); };
  DBEdit_Marca = edit("DBEdit_Marca", TabSheet1, "MARCA_VEICULO");
  DBEdit_Placa = edit("DBEdit_Placa", TabSheet1, "PLACA");
  DBEdit_UFPlaca = edit("DBEdit_UFPlaca", TabSheet1, "UF_PLACA_V");
  DBEdit_CidadePlaca = edit("DBEdit_CidadePlaca", TabSheet1, "ID_CIDADE_PLACA");
  DBEdit_PlacaCarreta = edit("DBEdit_PlacaCarreta", TabSheet1, "PLACA_CARRETA");
  DBEdit_Transportadora = edit("DBEdit_Transportadora", TabSheet1, "TRANSPORTADORA");
  DBEdit_Motorista = edit("DBEdit_Motorista", TabSheet1, "CODIGO_MOTORISTA");
  DBEdit_Viagem = edit("DBEdit_Viagem", TabSheet1, "ID_VIAGEM_TRANSPORTADORA");

  GroupBox_Composicao = make<TGroupBox>(this, "GroupBox_Composicao", TabSheet1);
  GroupBox_Composicao->Caption = " Composição do Frete ";
  TWinControl* comp = GroupBox_Composicao;
  DBEdit_PrecoFrete = edit("DBEdit_PrecoFrete", comp, "ID_PRECO_FRETE");
  DBEdit_PrecoFrete->OnEnter = [this](TObject* s) { DBEdit_PrecoFreteEnter(s); };
  DBEdit_PrecoFrete->OnExit = [this](TObject* s) { DBEdit_PrecoFreteExit(s); };
  Label_PrecoFrete = rotulo("Label_PrecoFrete", comp);
  Label_ValorTonelada = rotulo("Label_ValorTonelada", comp);
  DBEdit_PesoFrete = edit("DBEdit_PesoFrete", comp, "PESO_FRETE");
  DBEdit_ValorFrete = edit("DBEdit_ValorFrete", comp, "VALOR_SUBTOTAL");
  DBEdit_ValorFrete->OnEnter = [this](TObject* s) { DBEdit_ValorFreteEnter(s); };
  DBEdit_SecCat = edit("DBEdit_SecCat", comp, "VALOR_SEC_CAT");
  DBEdit_Despesas = edit("DBEdit_Despesas", comp, "VALOR_DESPESAS");
  DBEdit_Pedagio = edit("DBEdit_Pedagio", comp, "VALOR_PEDAGIO");
  DBEdit_Outros = edit("DBEdit_Outros", comp, "VALOR_OUTROS");
  for (TDBEdit* e :
       {DBEdit_ValorFrete, DBEdit_SecCat, DBEdit_Despesas, DBEdit_Pedagio, DBEdit_Outros})
    e->OnExit = [this](TObject*) { Calcula_Total(); };
  DBEdit_BaseCalculo = edit("DBEdit_BaseCalculo", comp, "BASE_CALCULO");
  DBEdit_Aliquota = edit("DBEdit_Aliquota", comp, "ALIQUOTA");
  DBEdit_Aliquota->OnExit = [this](TObject* s) { DBEdit_AliquotaExit(s); };
  DBEdit_ValorICMS = edit("DBEdit_ValorICMS", comp, "VALOR_ICMS");
  DBEdit_SitTrib = edit("DBEdit_SitTrib", comp, "SITUACAO_TRIBUTACAO_ICMS");
  DBEdit_AliquotaReducao = edit("DBEdit_AliquotaReducao", comp, "ALIQUOTA_REDUCAO");
  DBEdit_ValorTotal = edit("DBEdit_ValorTotal", comp, "VALOR_TOTAL");
  for (TDBEdit* e : {DBEdit_BaseCalculo, DBEdit_ValorTotal})
    e->OnEnter = [this](TObject*) { Calcula_Total(); };
  DBEdit_CFOP = edit("DBEdit_CFOP", comp, "CODIGO_NATUREZA_OPERACAO");
  DBEdit_Consignatario = edit("DBEdit_Consignatario", TabSheet1, "ID_ENTIDADE_CONSIGNATARIO");

  DBEdit_LocalEntrega = edit("DBEdit_LocalEntrega", TabSheet2, "ID_CIDADE_ENTREGA");
  DBEdit_LocalColeta = edit("DBEdit_LocalColeta", TabSheet2, "ID_CIDADE_COLETA");
  DBMemo_Observacao = make<TDBMemo>(this, "DBMemo_Observacao", TabSheet2);
  DBMemo_Observacao->bind(ds, "OBSERVACAO");
  DBMemo_Observacao->MaxLength = 200;
  DBMemo_Observacao->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) {
      key = 0;
      InsereObservacaoPadrao();
    }
  };
  B_ObservacaoPadrao = make<TButton>(this, "B_ObservacaoPadrao", TabSheet2);
  B_ObservacaoPadrao->Caption = "Insere Observação Padrão (F8)";
  B_ObservacaoPadrao->OnClick = [this](TObject*) { InsereObservacaoPadrao(); };
  B_CondicoesEspeciais = make<TButton>(this, "B_CondicoesEspeciais", TabSheet2);
  B_CondicoesEspeciais->Caption = "Condições Especiais de Transpoortes";

  GroupBox_Mercadoria = make<TGroupBox>(this, "GroupBox_Mercadoria", TabSheet3);
  GroupBox_Mercadoria->Caption = " Mercadoria Transportada ";
  TWinControl* merc = GroupBox_Mercadoria;
  DBEdit_NaturezaCarga = edit("DBEdit_NaturezaCarga", merc, "ID_NATUREZA_CARGA");
  DBEdit_NaturezaCarga->OnExit = [this](TObject* s) { DBEdit_NaturezaCargaExit(s); };
  Label_NaturezaCarga = rotulo("Label_NaturezaCarga", merc);
  DBEdit_Quantidade = edit("DBEdit_Quantidade", merc, "QTDE_VOLUMES");
  DBEdit_Especie = edit("DBEdit_Especie", merc, "ESPECIE");
  DBEdit_Especie->CharCase = ecUpperCase;
  DBEdit_Peso = edit("DBEdit_Peso", merc, "PESO_FATURA");
  DBEdit_M3 = edit("DBEdit_M3", merc, "M3_LITROS");
  DBEdit_ValorMercadoria = edit("DBEdit_ValorMercadoria", merc, "TOTAL_FATURA");
  DBComboBox_Unidade = make<TDBComboBox>(this, "DBComboBox_Unidade", merc);
  DBComboBox_Unidade->bind(ds, "UNIDADE_MEDIDA");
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
  Q_FreteCTRCNota->CachedUpdates = true;
  UpdFreteCTRCNota = make<TUpdateSQL>(this, "UpdFreteCTRCNota");
  UpdFreteCTRCNota->SQL(TUpdateKind::ukInsert).SetText(kInsereNota);
  UpdFreteCTRCNota->SQL(TUpdateKind::ukModify).SetText(kAlteraNota);
  UpdFreteCTRCNota->SQL(TUpdateKind::ukDelete).SetText(kExcluiNota);
  Q_FreteCTRCNota->UpdateObject = UpdFreteCTRCNota;
  Q_FreteCTRCNota->AfterOpen = [](TDataSet& ds) {
    for (const char* campo : {"BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST",
                              "VALOR_ICMS_ST", "VALOR_PRODUTOS", "VALOR_TOTAL_NF"})
      ds.FieldByName(campo)->DisplayFormat = ",0.00";
  };
  DS_FreteCTRCNota = make<TDataSource>(this, "DS_FreteCTRCNota");
  DS_FreteCTRCNota->SetDataSet(Q_FreteCTRCNota);
  cxGridNotas = make<TcxGrid>(this, "cxGridNotas", TabSheet3);
  cxGridNotasDBTableView1 = make<TcxGridDBTableView>(this, "cxGridNotasDBTableView1");
  cxGridNotasDBTableView1->DataController.SetDataSource(DS_FreteCTRCNota);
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

  F_Frete_CTRC_Nota = make<TF_Frete_CTRC_Nota>(this, "F_Frete_CTRC_Nota");
  Q_FreteCTRCNota->AfterInsert = [](TDataSet& ds) {
    if (F_Frete_CTRC_Nota) F_Frete_CTRC_Nota->NotaAfterInsert(ds);
  };
  Q_FreteCTRCNota->BeforePost = [](TDataSet& ds) {
    if (F_Frete_CTRC_Nota) F_Frete_CTRC_Nota->NotaBeforePost(ds);
  };

  FirstTabField = DBEdit_NumeroCTRC;
  CriaPesquisas();
}

TF_Fretes_CTRC_Detalhe::~TF_Fretes_CTRC_Detalhe() {
  if (F_Fretes_CTRC_Detalhe == this) F_Fretes_CTRC_Detalhe = nullptr;
  if (F_Frete_CTRC_Nota && F_Frete_CTRC_Nota->Owner() == this) F_Frete_CTRC_Nota = nullptr;
}

TQuery* TF_Fretes_CTRC_Detalhe::Fretes() const { return MainTable; }

TField* TF_Fretes_CTRC_Detalhe::Campo(const char* nome) const {
  return MainTable->FieldByName(nome);
}

double TF_Fretes_CTRC_Detalhe::Numero(const char* nome) const {
  return ValorOuZero(Campo(nome)->Value());
}

Variant TF_Fretes_CTRC_Detalhe::Parametro(const char* nome) const {
  TQuery* p = lista_->Q_Parametros;
  if (!p->Active() || p->IsEmpty()) return Variant();
  return p->FieldByName(nome)->Value();
}

void TF_Fretes_CTRC_Detalhe::Focaliza(TWinControl* campo) {
  // Moving the focus runs the exit of the field that had it, which may want
  // to move the focus in turn: the first move wins.
  if (!campo || focalizando_) return;
  focalizando_ = true;
  ScopeExit fim([this] { focalizando_ = false; });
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
  ReabreNotas();
  DBComboBox_Unidade->Items.SetCommaText("0,1,2,3,4");
  InicForm = true;
  v_old_natureza_carga = Numero("ID_NATUREZA_CARGA");
  PageControl1->SetActivePageIndex(0);

  if (Fretes()->State() == dsInsert) {
    NovoDocumento();
  } else {
    if (Numero("ID_ENTIDADE_REMETENTE") != 0) DBEdit_RemetenteExit(this);
    if (Numero("ID_ENTIDADE_DESTINATARIO") != 0) DBEdit_DestinatarioExit(this);
    if (Numero("ID_NATUREZA_CARGA") != 0) DBEdit_NaturezaCargaExit(this);
    if (Numero("ID_PRECO_FRETE") != 0) DBEdit_PrecoFreteExit(this);
    if (Numero("PROPRIEDADE_RURAL_REMETENTE") == 1) DBEdit_PropriedadeRemetenteExit(this);
    if (Numero("PROPRIEDADE_RURAL_DESTINATARIO") == 1) DBEdit_PropriedadeDestinatarioExit(this);
  }
  AplicaPropriedadeRural();
  HabilitaBotoesVeiculo(Numero("CODIGO_VEICULO") == 0);

  const bool liberado = Numero("LIBERADO") == 1;
  for (TWinControl* c :
       std::initializer_list<TWinControl*>{TabSheet1, TabSheet2, GroupBox_Mercadoria})
    c->SetEnabled(!liberado);
  for (TSpeedButton* b : {b_AdicionaNota, b_ModificaNota, b_ExcluiNota}) b->SetEnabled(!liberado);
}

void TF_Fretes_CTRC_Detalhe::NovoDocumento() {
  Campo("ID_FRETE_CTRC")->SetAsFloat(ProximoSequencial("VORTA_PEC.SQ_FRETE_CTRC"));

  const double controla = ValorOuZero(Parametro("CONTROLA_CTRC_EMPRESA"));
  const double cte = ValorOuZero(Parametro("UTILIZA_CTE"));
  const double ambiente = ValorOuZero(Parametro("IDENTIFICACAO_AMBIENTE_CTE"));
  const double empresa = lista_->Empresa();
  auto numero = AbreQuery(kProximoNumero, {{"CONTROLA_CTRC_EMPRESA", Variant(controla)},
                                           {"UTILIZA_CTE", Variant(cte)},
                                           {"IDENTIFICACAO_AMBIENTE_CTE", Variant(ambiente)},
                                           {"CODIGO_EMPRESA", Variant(empresa)}});
  Campo("NUMERO_CTRC")
      ->SetAsFloat(numero->IsEmpty() ? 1 : numero->FieldByName("NUMERO_CTRC")->AsFloat());

  if (cte == 1 && ambiente == 1) {
    Campo("SERIE")->SetValue(Parametro("SERIE_CTE"));
  } else {
    auto serie = AbreQuery(kSerieCategoria, {{"CODIGO_EMPRESA", Variant(empresa)}});
    Campo("SERIE")->SetAsString(serie->IsEmpty() ? "U" : serie->FieldByName("SERIE")->AsString());
  }
  Campo("DATA_EMISSAO")->SetAsDateTime(TDateTime(std::floor(Now().Value)));
  Campo("QUEMPAGA")->SetAsFloat(0);
  Campo("TIPO_PRECO")->SetAsFloat(3);
}

void TF_Fretes_CTRC_Detalhe::HabilitaBotoesVeiculo(bool habilita) {
  for (TDBEdit* e : {DBEdit_Marca, DBEdit_Placa, DBEdit_UFPlaca, DBEdit_PlacaCarreta}) {
    e->SetEnabled(habilita);
    e->Color = habilita ? clWindow : clBtnFace;
  }
  if (habilita) DBEdit_CidadePlaca->SetEnabled(true);
}

void TF_Fretes_CTRC_Detalhe::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  TF_DetailGrid2::FormKeyDown(Sender, Key, Shift);
  if (Key == VK_F8) {
    Key = 0;
    InsereObservacaoPadrao();
  }
}

// ---- searches -------------------------------------------------------------------------

struct TF_Fretes_CTRC_Detalhe::TPesquisaCampo {
  TDBEdit* campo = nullptr;
  const char* coluna = "";
  std::function<std::string()> sql;
  int resultado = 1, campoPadrao = 1, operadorPadrao = 1;
  bool foco = true;          // the field takes the focus before the search
  bool palavra = false;      // the first search dialog, with :wordsearch
  bool saidaSempre = false;  // the exit runs also when nothing was chosen
  bool semSaida = false;
};

void TF_Fretes_CTRC_Detalhe::CriaPesquisas() {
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
    return pesquisas_.back();
  };
  pesquisa(DBEdit_Remetente, "ID_ENTIDADE_REMETENTE", fixo(kPesquisaEntidades), 1, 1, 2);
  pesquisa(DBEdit_Destinatario, "ID_ENTIDADE_DESTINATARIO", fixo(kPesquisaEntidades), 1, 1, 2);
  auto propriedades = [this](const char* entidade) {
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
  pesquisa(DBEdit_SitTrib, "SITUACAO_TRIBUTACAO_ICMS", fixo(kPesquisaSituacoes), 2, 1, 1)
      .saidaSempre = true;
  pesquisa(DBEdit_CFOP, "CODIGO_NATUREZA_OPERACAO", fixo(kPesquisaCfops), 2, 1, 1);
  pesquisa(DBEdit_Motorista, "CODIGO_MOTORISTA", fixo(kPesquisaMotoristas), 1, 1, 2);
  pesquisa(DBEdit_Viagem, "ID_VIAGEM_TRANSPORTADORA", fixo(kPesquisaViagens), 1, 1, 1).semSaida =
      true;
  pesquisa(DBEdit_Veiculo, "CODIGO_VEICULO", fixo(kPesquisaVeiculos), 2, 1, 3);
  auto& transportadora =
      pesquisa(DBEdit_Transportadora, "TRANSPORTADORA", fixo(kPesquisaTransportadoras), 2, 1, 1);
  transportadora.palavra = true;
  auto& uf = pesquisa(DBEdit_UFPlaca, "UF_PLACA_V", fixo(kPesquisaUfs), 1, 1, 1);
  uf.palavra = true;
  uf.semSaida = true;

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
    if (MainTable->State() == dsBrowse) MainTable->Edit();
    MainTable->FieldByName(p.coluna)->SetValue(escolhido);
  } else if (!p.saidaSempre) {
    return;
  }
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
    const bool rural = l.caixa->Checked();
    l.campo->SetVisible(rural);
    if (auto* botao = dynamic_cast<TSpeedButton*>(FindComponent("SB_" + l.campo->Name())))
      botao->SetVisible(rural);
    if (!rural && MainTable && !Campo(l.coluna)->IsNull()) {
      if (MainTable->State() == dsBrowse) MainTable->Edit();
      Campo(l.coluna)->Clear();
    }
  }
}

void TF_Fretes_CTRC_Detalhe::DBEdit_PropriedadeRemetenteExit(TObject*) {
  if (!lista_ || !lista_->AbrePropriedade(Campo("ID_PROPRIEDADE_REMETENTE")->Value())) return;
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
  const bool comReducao = ValorOuZero(reducao) != 0;
  DBEdit_AliquotaReducao->SetEnabled(comReducao);
  DBEdit_AliquotaReducao->Color = comReducao ? clWindow : clBtnFace;
}

// ---- carried notes -----------------------------------------------------------------

void TF_Fretes_CTRC_Detalhe::ReabreNotas() {
  Q_FreteCTRCNota->Close();
  Q_FreteCTRCNota->ParamByName("ID_FRETE_CTRC").SetAsFloat(Numero("ID_FRETE_CTRC"));
  Q_FreteCTRCNota->Open();
}

void TF_Fretes_CTRC_Detalhe::b_AdicionaNotaClick(TObject*) {
  // The note refers to the document, so the document is saved first.
  if (Fretes()->State() == dsInsert || Fretes()->State() == dsEdit) {
    Grava();
    Fretes()->Edit();
  }
  ReabreNotas();
  F_Frete_CTRC_Nota->NovoRegistro(Q_FreteCTRCNota);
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

void TF_Fretes_CTRC_Detalhe::DBEdit_DataEmissaoExit(TObject*) {
  if (Campo("DATA_RETORNO")->IsNull())
    Campo("DATA_RETORNO")->SetValue(Campo("DATA_EMISSAO")->Value());
}

void TF_Fretes_CTRC_Detalhe::DBEdit_RemetenteExit(TObject*) {
  const Variant id = Campo("ID_ENTIDADE_REMETENTE")->Value();
  Label_NomeRemetente->Caption =
      BuscaValorCampo("VORTA_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", id).AsString();
  Label_UFRemetente->Caption =
      BuscaValorCampo("VORTA_VEN.ENTIDADE", "UF", "ID_ENTIDADE", id).AsString();
}

void TF_Fretes_CTRC_Detalhe::DBEdit_DestinatarioExit(TObject*) {
  const Variant id = Campo("ID_ENTIDADE_DESTINATARIO")->Value();
  Label_NomeDestinatario->Caption =
      BuscaValorCampo("VORTA_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", id).AsString();
  const bool novo = Fretes()->State() == dsInsert;
  const bool mudou = ValorOuZero(Campo("ID_ENTIDADE_DESTINATARIO")->OldValue()) != ValorOuZero(id);
  if (novo || mudou) {
    auto valor = [&](const char* coluna) {
      return BuscaValorCampo("VORTA_VEN.ENTIDADE", coluna, "ID_ENTIDADE", id).AsString();
    };
    Campo("ENDERECO_DESTINATARIO")->SetAsString(valor("ENDERECO") + " " + valor("NUMERO"));
    Campo("CIDADE_DESTINATARIO")->SetAsString(valor("CIDADE"));
    Campo("UF_DESTINATARIO")->SetAsString(valor("UF"));
  }
  const bool digitavel =
      BuscaValorCampo("VORTA_VEN.ENTIDADE", "TIPO_ENTIDADE", "ID_ENTIDADE", id).AsString() == "E";
  for (TDBEdit* e : {DBEdit_EnderecoDestinatario, DBEdit_CidadeDestinatario, DBEdit_UFDestinatario})
    e->ReadOnly = !digitavel;
}

void TF_Fretes_CTRC_Detalhe::DBEdit_NaturezaCargaExit(TObject*) {
  if (Campo("ID_NATUREZA_CARGA")->IsNull()) {
    MessageDlg("A Natureza da Carga é de preenchimento Obrigatório!", mtInformation, {mbOK});
    Focaliza(DBEdit_NaturezaCarga);
    return;
  }
  Label_NaturezaCarga->Caption =
      BuscaValorCampo("VORTA_PEC.NATUREZA_CARGA", "DESCRICAO", "ID_NATUREZA_CARGA",
                      Campo("ID_NATUREZA_CARGA")->Value())
          .AsString();
  v_new_natureza_carga = Numero("ID_NATUREZA_CARGA");
  if (v_new_natureza_carga != v_old_natureza_carga)
    Frete_Natureza_Operacao(Numero("QUEMPAGA"), Label_UFRemetente->Caption,
                            Campo("UF_DESTINATARIO")->AsString());
}

void TF_Fretes_CTRC_Detalhe::Frete_Natureza_Operacao(double QuemPaga,
                                                     const std::string& UFRemetente,
                                                     const std::string& UFDestinatario) {
  if (UFRemetente.empty() || UFRemetente == "-") {
    Application().MessageBox("U.F. do Remetente inexistente ou não Informado!", "", MB_OK);
    return;
  }
  if (UFDestinatario.empty() || UFDestinatario == "-") {
    Application().MessageBox("U.F. do Destinatário inexistente ou não Informado!", "", MB_OK);
    return;
  }
  if (QuemPaga < 0 || QuemPaga > 3) {
    Application().MessageBox("Tipo de Frete(Pago/A Pagar) não Informado!", "", MB_OK);
    return;
  }
  auto cfop = AbreQuery(kCfopFrete, {{"UF_REMETENTE", Variant(UFRemetente)},
                                     {"UF_DESTINATARIO", Variant(UFDestinatario)}});
  if (!cfop->IsEmpty())
    Campo("CODIGO_NATUREZA_OPERACAO")
        ->SetAsString(
            FormatFloat("0000", cfop->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsFloat()));
}

void TF_Fretes_CTRC_Detalhe::DBEdit_VeiculoExit(TObject*) {
  if (Campo("CODIGO_VEICULO")->IsNull()) {
    HabilitaBotoesVeiculo(true);
    return;
  }
  auto descricao = AbreQuery(
      kDescricaoVeiculo,
      {{"codigo",
        Variant(static_cast<double>(static_cast<long long>(Campo("CODIGO_VEICULO")->AsFloat())))}});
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
  HabilitaBotoesVeiculo(false);
  Focaliza(DBEdit_CidadePlaca);
}

void TF_Fretes_CTRC_Detalhe::DBEdit_PrecoFreteEnter(TObject*) {
  v_old_id_preco_frete = Numero("ID_PRECO_FRETE");
}

void TF_Fretes_CTRC_Detalhe::DBEdit_PrecoFreteExit(TObject*) {
  const double preco = Numero("ID_PRECO_FRETE");
  if (preco == 0) {
    Valor_Frete = 0;
    InicForm = false;
    return;
  }
  auto q = AbreQuery(kPrecoFrete, {{"ID_PRECO_FRETE", Variant(preco)},
                                   {"CODIGO_EMPRESA", Variant(lista_->Empresa())}});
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
  if (!InicForm && preco != v_old_id_preco_frete)
    Campo("VALOR_PEDAGIO")->SetAsFloat(q->FieldByName("VALOR_PEDAGIO")->AsFloat());
  Label_ValorTonelada->Caption = FormatFloat("###,##0.00", Valor_Frete);
  Focaliza(DBEdit_ValorFrete);
  Calcula_Total();
  InicForm = false;
}

void TF_Fretes_CTRC_Detalhe::DBEdit_ValorFreteEnter(TObject*) {
  const double peso = Numero("PESO_FRETE");
  if (Valor_Frete > 0 && peso > 0)
    Campo("VALOR_SUBTOTAL")
        ->SetAsFloat(ArredondaPar(ArredondaPar(peso / 1000 * Valor_Frete, 3), 2));
}

void TF_Fretes_CTRC_Detalhe::Calcula_Total() {
  if (!MainTable || !MainTable->Active()) return;
  const double soma = Numero("VALOR_SUBTOTAL") + Numero("VALOR_SEC_CAT") +
                      Numero("VALOR_DESPESAS") + Numero("VALOR_PEDAGIO") + Numero("VALOR_OUTROS");
  Campo("BASE_CALCULO")->SetAsFloat(soma);
  const bool comICMS = ValorOuZero(Parametro("ICMS_PAGO_TOMADOR")) != 0;
  Campo("VALOR_TOTAL")->SetAsFloat(soma + (comICMS ? Numero("VALOR_ICMS") : 0));
}

void TF_Fretes_CTRC_Detalhe::DBEdit_AliquotaExit(TObject*) {
  auto preenchido = [](const std::string& t) { return !t.empty() && t != "0,00"; };
  if (preenchido(Campo("BASE_CALCULO")->Text()) && preenchido(Campo("ALIQUOTA")->Text()))
    Campo("VALOR_ICMS")->SetAsFloat(Numero("BASE_CALCULO") * Numero("ALIQUOTA") / 100);
}

void TF_Fretes_CTRC_Detalhe::InsereObservacaoPadrao() {
  std::string texto = Campo("OBSERVACAO")->AsString();
  if (Length(texto) > 92) {
    MessageDlg("Não há espaço suficiente para colar a Observação padrão!!!", mtInformation, {mbOK});
    return;
  }
  const std::string padrao = Parametro("OBSERVACAO_CTRC").AsString();
  Campo("OBSERVACAO")->SetAsString(texto.empty() ? padrao : texto + "\r\n" + padrao);
}

// ---- checks before the post ----------------------------------------------------------

void TF_Fretes_CTRC_Detalhe::ConfereGravacao() {
  if (Campo("DATA_RETORNO")->IsNull())
    Campo("DATA_RETORNO")->SetValue(Campo("DATA_EMISSAO")->Value());
  if (Campo("NUMERO_CTRC")->IsNull())
    Recusa("É necessário Informar o número CTRC!", DBEdit_NumeroCTRC);
  if (Campo("DATA_EMISSAO")->IsNull())
    Recusa("É necessário Informar a data de Emissão!", DBEdit_DataEmissao);

  const bool cte = ValorOuZero(Parametro("UTILIZA_CTE")) == 1;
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
    if (ValorOuZero(reducao) != 0 && Numero("ALIQUOTA_REDUCAO") == 0)
      Recusa("É necessário informar o campo Alíquota de Redução!", DBEdit_AliquotaReducao);
    if (Campo("CODIGO_NATUREZA_OPERACAO")->AsString().empty())
      Recusa("É necessário Informar o CFOP.", DBEdit_CFOP);
    if (Campo("QUEMPAGA")->IsNull())
      Recusa("É necessário Informar o campo Quem Paga do Frete!", RG_Frete);
    if (Campo("CODIGO_VEICULO")->IsNull())
      Recusa("É necessário Informar o campo Código Veículo!", DBEdit_Veiculo);
    auto situacao =
        AbreQuery(kSituacaoTributaria, {{"CODIGO", Campo("SITUACAO_TRIBUTACAO_ICMS")->Value()}});
    if (situacao->IsEmpty())
      Recusa("Situação Tributária ICMS inexistente !", DBEdit_SitTrib, mtError);
  }

  Campo("OBSERVACAO")->SetAsString(AnsiUpperCase(Campo("OBSERVACAO")->AsString()));
  Campo("CODIGO_EMPRESA")->SetAsFloat(lista_->Empresa());
  if (Fretes()->State() != dsInsert) {
    Campo("USUARIO_ALTERACAO")->SetAsString(UsuarioAtual());
    Campo("ALTERADO")->SetAsFloat(1);
  }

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

  auto natureza = AbreQuery(
      kNaturezaOperacao,
      {{"CODIGO_NATUREZA_OPERACAO", Variant(Campo("CODIGO_NATUREZA_OPERACAO")->AsString())}});
  if (natureza->IsEmpty()) Recusa("Natureza de Operação inexistente !", DBEdit_CFOP, mtError);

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
    if (!veiculo->IsEmpty() && veiculo->FieldByName("RNTRC")->AsString().empty())
      Recusa(
          "É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de "
          "Bens!",
          DBEdit_Veiculo, mtError);
  }

  auto categoria = AbreQuery(kRegistro70, {{"CODIGO_EMPRESA", Variant(lista_->Empresa())}});
  if (!categoria->IsEmpty() && categoria->FieldByName("REGISTRO_70")->AsFloat() == 1) {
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
