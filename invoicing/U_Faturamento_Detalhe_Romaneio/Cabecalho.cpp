// Header lookups of the romaneio detail screen: each code typed or searched
// (carrier, vehicle and crew, delivery sector, weighing, plate state) fills
// its name and what follows from it; and the carrier's transport data on
// the "Transporte" page: load and operation types, the predominant product
// with its NCM and GTIN, the postcodes and the CT-e order.
#include <cstdint>

#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTextoSQL.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

using namespace detalhe_romaneio;

namespace {

// DESCRICAO here is code and text joined, which is what the combo lists; TIPO_CARGA alone is its
// key and the value the romaneio stores.
constexpr const char* kSqlTipoCarga = R"sql(
SELECT TIPO_CARGA, TIPO_CARGA || ' - ' || DESCRICAO DESCRICAO
  FROM VORTA_FIS.V_TIPO_CARGA
 ORDER BY TIPO_CARGA
)sql";

// The list shows and sorts by the integration code, while the key kept by the combo is
// ID_TIPO_OPERACAO_TRANSP, so the two must not be confused when reading the stored value.
constexpr const char* kSqlTipoOperacaoTransportadora = R"sql(
SELECT ID_TIPO_OPERACAO_TRANSP,
       CODIGO_INTEGRACAO_MULTICTE || ' - ' || DESCRICAO DESCRICAO
  FROM VORTA_VEN.TIPO_OPERACAO_TRANSP
 ORDER BY CODIGO_INTEGRACAO_MULTICTE
)sql";

// Only the presence of a row matters; EntidadeInativa uses it to tell an unregistered entity from
// an inactive one.
constexpr const char* kSqlEntidade = R"sql(
SELECT 1 FROM VORTA_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID_ENTIDADE
)sql";

// The carrier's own MDF-e flags.
constexpr const char* kSqlMDFeTransportadora = R"sql(
SELECT NVL(T.MDFE_GERAR, 0) MDFE_GERAR, NVL(T.GERA_MDFE_AUTOMATICO, 0) GERA_MDFE_AUTOMATICO
  FROM VORTA_VEN.TRANSPORTADORA T
 WHERE T.SEQUENCIAL_TRANSPORTADORA = :TRANSPORTADORA
)sql";

// The flags of the carrier registered with the company's CNPJ.
constexpr const char* kSqlMDFeTransportadoraEmpresa = R"sql(
SELECT NVL(T.MDFE_GERAR, 0) MDFE_GERAR, NVL(T.GERA_MDFE_AUTOMATICO, 0) GERA_MDFE_AUTOMATICO
  FROM VORTA_VEN.TRANSPORTADORA T, VORTA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = :EMPRESA
   AND T.CGC = E.CGC
)sql";

// A null CT-e flag reads as 0, that is, a carrier that issues none. ID_ENTIDADE comes along for
// the inactivity check in DBEdit2Exit.
constexpr const char* kSqlTransportadora = R"sql(
SELECT razao_social, NVL(gerar_conhecimento_transporte, 0) gerar_conhecimento_transporte,
       id_entidade
  FROM vorta_ven.transportadora
 WHERE sequencial_transportadora = :transportadora
)sql";

// The status is selected rather than filtered on, so that DBEdit7Exit can give one message for an
// unknown vehicle and another for an inactive one.
constexpr const char* kSqlVeiculo = R"sql(
SELECT /*PRG#4407*/ substr(vorta_fro.descricao_equipamento(:codigo),1,30) Descricao ,
       e.capacidade_carga, e.ativo_inativo
  FROM VORTA_FRO.EQUIPAMENTO e
 WHERE e.codigo_equipamento = :codigo
)sql";

// The vehicle's usual crew and plate.
constexpr const char* kSqlEquipeVeiculo = R"sql(
SELECT NVL(PE.CODIGO_MOTORISTA, 0) CODIGO_MOTORISTA, FM.NOME NOME_MOTORISTA,
       NVL(PE.CODIGO_ENTREGADOR, 0) CODIGO_ENTREGADOR, FE.NOME NOME_ENTREGADOR,
       NVL(EQ.PLACA_CARRETA, EQ.NUMERO_PLACA) PLACA, EQ.CAPACIDADE_CARGA
  FROM VORTA_VEN.PARAMETRO_EQUIPAMENTO PE, VORTA_RH.FUNCIONARIO FM,
       VORTA_RH.FUNCIONARIO FE, VORTA_FRO.EQUIPAMENTO EQ
 WHERE PE.CODIGO_EQUIPAMENTO = :CODIGO
   AND FM.CODIGO_FUNCIONARIO (+) = PE.CODIGO_MOTORISTA
   AND FE.CODIGO_FUNCIONARIO (+) = PE.CODIGO_ENTREGADOR
   AND EQ.CODIGO_EQUIPAMENTO = PE.CODIGO_EQUIPAMENTO
)sql";

// Used for a vehicle without a row in PARAMETRO_EQUIPAMENTO, which the crew query cannot return.
// PLACA_CARRETA wins over NUMERO_PLACA in both queries, so the plate does not depend on which one
// answered.
constexpr const char* kSqlPlacaVeiculo = R"sql(
SELECT NVL(PLACA_CARRETA, NUMERO_PLACA) PLACA FROM VORTA_FRO.EQUIPAMENTO
 WHERE CODIGO_EQUIPAMENTO = :CODIGO
)sql";

constexpr const char* kSqlFuncionario = R"sql(
SELECT NOME, ID_ENTIDADE FROM VORTA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :CODIGO
)sql";

// The clerk types CODIGO_SETOR_ENTREGA; the romaneio also keeps the ID found here.
constexpr const char* kSqlSetorEntrega = R"sql(
SELECT id_setor_entrega, descricao FROM vorta_ven.setor_entrega
 WHERE codigo_setor_entrega = :codigo
)sql";

// A cancelled weighing gives no row, so DBEdit13Exit refuses it just like a number that does not
// exist.
constexpr const char* kSqlPesagem = R"sql(
SELECT placa, uf_placa FROM vorta_pec.pesagem
 WHERE id_pesagem = :id_pesagem AND nvl(cancelado,0) = 0
)sql";

// The first client to be unloaded: the order loaded first.
constexpr const char* kSqlCepPrimeiroCliente = R"sql(
SELECT CL.CEP FROM VORTA_VEN.PEDIDO PD, VORTA_FIN.CLIENTE CL
 WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE
   AND PD.ORDEM_CARREGAMENTO IS NOT NULL
 ORDER BY PD.ORDEM_CARREGAMENTO, PD.SEQUENCIAL_PEDIDO
)sql";

constexpr const char* kSqlProduto = R"sql(
SELECT SEQUENCIAL_PRODUTO, DESCRICAO FROM VORTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO
)sql";

// MAX without a GROUP BY gives one row even when the product has no fiscal classification; the NCM
// is then null rather than the result being empty.
constexpr const char* kSqlNCMProduto = R"sql(
SELECT NVL(MAX(CF.CODIGO_NCM), '') CODIGO_NCM
  FROM VORTA_VEN.PRODUTO P, VORTA_FIS.CLASSIFICACAO_FISCAL CF
 WHERE P.CODIGO_PRODUTO = :CODIGO
   AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) > 0
   AND CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL
)sql";

// The product's bar code: its material's, else the lowest EAN of the company
// inside a homologated range (the contract followed by the product number
// padded to the standard's length), else its lowest EAN of nature "M".
constexpr const char* kSqlGTINProduto = R"sql(
SELECT /*DB# 9944*/ NVL(
  (SELECT MAX(M.CODIGO_BARRA) FROM VORTA_VEN.PRODUTO P, VORTA_MAT.MATERIAL M
    WHERE P.CODIGO_PRODUTO = :CODIGO
      AND M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
      AND M.TIPO = 'M'
      AND NVL(M.PADRAO_CODIGO_BARRA, ' ') <> 'UI'),
  NVL((SELECT MIN(TRIM(PE.CODIGO_EAN))
         FROM VORTA_VEN.PRODUTO_EAN PE, VORTA_MAT.EAN_HOMOLOGADO EH
        WHERE PE.CODIGO_EMPRESA = :EMPRESA
          AND PE.CODIGO_PRODUTO = VORTA.SO_NUMERO(:CODIGO)
          AND NVL(PE.PADRAO_CODIGO_BARRA, ' ') <> 'UI'
          AND PE.NATUREZA = 'P'
          AND EH.PADRAO - LENGTH(EH.CONTRATO) BETWEEN 1 AND 6
          AND LENGTH(TRIM(PE.CODIGO_EAN)) = EH.PADRAO
          AND TRIM(PE.CODIGO_EAN)
              BETWEEN EH.CONTRATO || LPAD(TO_CHAR(EH.FAIXA_PRODUTO_INICIAL),
                                          EH.PADRAO - LENGTH(EH.CONTRATO), '0')
                  AND EH.CONTRATO || LPAD(TO_CHAR(EH.FAIXA_PRODUTO_FINAL),
                                          EH.PADRAO - LENGTH(EH.CONTRATO), '0')),
      (SELECT MIN(TRIM(PE.CODIGO_EAN)) FROM VORTA_VEN.PRODUTO_EAN PE
        WHERE PE.CODIGO_EMPRESA = :EMPRESA
          AND PE.CODIGO_PRODUTO = VORTA.SO_NUMERO(:CODIGO)
          AND NVL(PE.PADRAO_CODIGO_BARRA, ' ') <> 'UI'
          AND PE.NATUREZA = 'M'))) EAN
  FROM DUAL
)sql";

// The name is compared in upper case, so the search word has to arrive in upper case too. The join
// leaves out carriers whose entity is not registered. The code must stay the second column,
// because the caller asks for column 2.
constexpr const char* kSqlPesquisaTransportadora = R"sql(
SELECT /*PRG#4407*/ t.Razao_Social "Razão Social", t.Sequencial_Transportadora "Código"
  FROM VORTA_VEN.Transportadora t, vorta_ven.entidade e
 WHERE e.id_entidade = t.id_entidade
   AND  upper(t.razao_social) like :wordsearch 
 ORDER BY t.razao_social
)sql";

// Only active vehicles are listed, as DBEdit7Exit refuses the others. The outer joins keep
// vehicles that have no usual driver, and DISTINCT merges rows that would look the same in the
// list.
constexpr const char* kSqlPesquisaVeiculo = R"sql(
SELECT DISTINCT SUBSTR(VORTA_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO), 1, 30) "Descrição",
       E.CODIGO_EQUIPAMENTO "Código", REPLACE(E.NUMERO_PLACA, '-', ' ') "Placa",
       F.NOME "Motorista", DECODE(E.CONDICAO, 'P', 'Próprio', 'Terceiro') "Transporte"
  FROM VORTA_FRO.EQUIPAMENTO E, VORTA_VEN.PARAMETRO_EQUIPAMENTO PE,
       VORTA_RH.FUNCIONARIO F
 WHERE E.ATIVO_INATIVO = 'A'
   AND PE.CODIGO_EQUIPAMENTO (+) = E.CODIGO_EQUIPAMENTO
   AND F.CODIGO_FUNCIONARIO (+) = PE.CODIGO_MOTORISTA
)sql";

// Serves the driver and both delivery helper searches. Employees whose entity is not registered
// drop out through the join.
constexpr const char* kSqlPesquisaFuncionario = R"sql(
SELECT f.nome "Nome", f.codigo_funcionario "Código"
  FROM VORTA_RH.funcionario f, vorta_ven.entidade e
 WHERE e.id_entidade = f.id_entidade
   AND upper(f.nome) like :wordsearch
 ORDER BY f.nome
)sql";

constexpr const char* kSqlPesquisaSetorEntrega = R"sql(
SELECT /*PRG #4407*/ descricao "Descrição", codigo_setor_entrega "Código"
  FROM VORTA_VEN.setor_entrega
 WHERE  upper(descricao) like :wordsearch 
 ORDER BY descricao
)sql";

// The company's uncancelled weighings with a tare of the last three days,
// this morning's included. The company is the romaneio's own number,
// written into the text as the search binds nothing.
std::string SqlPesquisaPesagem(double empresa) {
  // The window runs on DATA_CRIACAO in whole days: on the 10th at 15:00 it goes from the 7th at
  // 00:00 up to, but not including, the 11th at 00:00. ID_PESAGEM is the third column, the one
  // btn_pesagemClick asks for.
  return R"sql(
SELECT /*PRG #7918*/ P.PLACA "Placa", P.UF_PLACA "UF",
       P.ID_PESAGEM "Pesagem", P.DATA_PESO_TARA "Data Pesagem Tara",
       P.OBSERVACAO "Observação"
  FROM VORTA_PEC.PESAGEM P
 WHERE P.CODIGO_EMPRESA = )sql" +
         NumeroSQL(empresa) + R"sql(
   AND P.ID_CATEGORIA_PESAGEM IS NOT NULL
   AND NVL(P.TARA, 0) > 0
   AND NVL(P.CANCELADO, 0) = 0
   AND P.DATA_CRIACAO >= TRUNC(SYSDATE) - 3
   AND P.DATA_CRIACAO < TRUNC(SYSDATE) + 1
 ORDER BY P.DATA_CRIACAO DESC
)sql";
}

// The code comes first here, unlike in the searches by name, and B_ProdPredominanteClick asks for
// column 1 accordingly.
constexpr const char* kSqlPesquisaProduto = R"sql(
SELECT CODIGO_PRODUTO "Código", DESCRICAO "Descrição" FROM VORTA_VEN.PRODUTO
)sql";

// The open CT-e orders with a balance that the romaneio's carrier issued for
// its company; both numbers are the romaneio's own, written into the text as
// the search binds nothing.
std::string SqlPesquisaPedidoCTe(double empresa, double transportadora) {
  // The carrier is turned into its entity, because an order names its issuer by ID_ENTIDADE. The
  // outer join keeps orders whose sender is not registered. The balance and status conditions
  // agree with what DBEdit_PedidoCTeExit accepts, so a listed order is not refused there for its
  // balance or for being closed or cancelled.
  return R"sql(
SELECT CP.ID_CTE_PEDIDO "Pedido", CP.DATA_EMISSAO "Data Emissao",
       EN.NOME "Emitente",
       VORTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(CP.ID_CTE_PEDIDO) "Saldo Pedido"
  FROM VORTA_FIS.CTE_PEDIDO CP, VORTA_VEN.ENTIDADE EN
 WHERE CP.CODIGO_EMPRESA = )sql" +
         NumeroSQL(empresa) + R"sql(
   AND CP.ID_EMITENTE = (SELECT T.ID_ENTIDADE FROM VORTA_VEN.TRANSPORTADORA T
                                   WHERE T.SEQUENCIAL_TRANSPORTADORA = )sql" +
         NumeroSQL(transportadora) + R"sql()
   AND VORTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(CP.ID_CTE_PEDIDO) > 0
   AND CP.SITUACAO IN ('P', 'A')
   AND EN.ID_ENTIDADE (+) = CP.ID_REMETENTE
 ORDER BY CP.ID_CTE_PEDIDO
)sql";
}

// The subquery goes back from the issuing entity to a carrier number. It is null when the issuer
// is not a carrier, which DBEdit_PedidoCTeExit reports as an order that is not registered. No
// status or balance is filtered, so each refusal can have its own message.
constexpr const char* kSqlPedidoCTe = R"sql(
SELECT CP.SITUACAO,
       (SELECT MIN(T.SEQUENCIAL_TRANSPORTADORA) FROM VORTA_VEN.TRANSPORTADORA T
         WHERE T.ID_ENTIDADE = CP.ID_EMITENTE) SEQUENCIAL_TRANSPORTADORA,
       VORTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(CP.ID_CTE_PEDIDO) SALDO
  FROM VORTA_FIS.CTE_PEDIDO CP
 WHERE CP.ID_CTE_PEDIDO = :ID_CTE_PEDIDO
)sql";

constexpr const char* kSqlPesquisaCep = R"sql(
SELECT CEP "CEP", LOGRADOURO "Logradouro" FROM VORTA_FIN.CEP
)sql";

constexpr const char* kSqlCep = R"sql(
SELECT 1 FROM VORTA_FIN.CEP WHERE CEP = :CEP
)sql";

// Null and blank text both count as empty, but a zero does not: its text is "0". Code that treats
// 0 as "none" has to test for it separately.
bool Vazio(const Variant& v) { return v.IsNull() || Trim(v.AsString()).empty(); }

// Writes a column of the romaneio only when its value changes, so that a
// lookup that finds what is there already leaves the row as it was.
void Muda(TDataSet* romaneio, const char* nome, const Variant& valor) {
  TField* f = romaneio->FieldByName(nome);
  // Two nulls are equal and need no write. A null against a value passes both tests and is
  // written, which is how callers clear a column with an empty Variant.
  if (f->IsNull() && valor.IsNull()) return;
  if (!f->IsNull() && !valor.IsNull() && f->AsString() == valor.AsString()) return;
  // Only a browsing dataset is switched to editing; one already in edit or insert keeps its state
  // and its pending changes.
  if (romaneio->State() == dsBrowse) romaneio->Edit();
  f->SetValue(valor);
}

// The tail of a sentence: callers put the subject in front, as in "Atenção! Esse Motorista", so
// the leading space is needed.
const char* const kInativada =
    " encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ";

// An entity that exists and is not active; a record without one, or naming
// one that is not registered, has nothing to be inactive.
bool EntidadeInativa(const Variant& entidade) {
  if (entidade.IsNull()) return false;
  auto existe = AbreQuery(kSqlEntidade, {{"ID_ENTIDADE", entidade}});
  return !existe->IsEmpty() && EntidadeAtiva(entidade) == 0;
}

}  // namespace

// Builds the controls of the predominant product page and wires the CT-e order and plate state
// fields. Each query and its data source are made before the combo that lists from them. The lists
// are opened elsewhere: load types by AbreTipoCarga, operation types by
// ConfiguraTipoOperacaoTransportadora.
void TF_Faturamento_Detalhe_Romaneio::CriaTransporte() {
  Q_TipoCarga = QueryDaTela(this, "Q_TipoCarga", kSqlTipoCarga);
  DS_TipoCarga = FonteDe(this, "DS_TipoCarga", Q_TipoCarga);
  Q_TIpoOperacaoTransportadora =
      QueryDaTela(this, "Q_TIpoOperacaoTransportadora", kSqlTipoOperacaoTransportadora);
  DS_TIpoOperacaoTransportadora =
      FonteDe(this, "DS_TIpoOperacaoTransportadora", Q_TIpoOperacaoTransportadora);
  DBLookupTipoOperacao->ListSource = DS_TIpoOperacaoTransportadora;
  DBLookupTipoOperacao->KeyField = "ID_TIPO_OPERACAO_TRANSP";
  DBLookupTipoOperacao->ListField = "DESCRICAO";

  DBLookupTipoCarga = make<TDBLookupComboBox>(this, "DBLookupTipoCarga", tbsProdutoPredominante);
  // DS_Romaneio belongs to the main screen; without that screen the combo is still created, only
  // not bound to a column.
  if (F_Faturamento) DBLookupTipoCarga->bind(F_Faturamento->DS_Romaneio, "TIPO_CARGA");
  DBLookupTipoCarga->ListSource = DS_TipoCarga;
  DBLookupTipoCarga->KeyField = "TIPO_CARGA";
  DBLookupTipoCarga->ListField = "DESCRICAO";
  DBEProdPredominante =
      CampoRomaneio(this, "DBEProdPredominante", tbsProdutoPredominante, "CODIGO_PRODUTO");
  B_ProdPredominante = BotaoPesquisa(this, "B_ProdPredominante", tbsProdutoPredominante);
  LigaConsulta(DBEProdPredominante, B_ProdPredominante, &Tela::DBEProdPredominanteExit,
               &Tela::B_ProdPredominanteClick, false);
  DBEdit_DescProduto =
      CampoRomaneio(this, "DBEdit_DescProduto", tbsProdutoPredominante, "DESC_PRODUTO");
  // The description is not for typing: DBEProdPredominanteExit fills it from the product code.
  DBEdit_DescProduto->SetEnabled(false);
  RotulaCampos(this,
               {{DBLookupTipoCarga, "Tipo Carga"}, {DBEProdPredominante, "Produto Predominante"}});
  Rotulo(this, "lblTituloNCM", tbsProdutoPredominante, "NCM");
  lblNCM = Rotulo(this, "lblNCM", tbsProdutoPredominante, "-");
  Rotulo(this, "lblTituloGTIN", tbsProdutoPredominante, "GTIN");
  lblGTIN = Rotulo(this, "lblGTIN", tbsProdutoPredominante, "");

  auto botao = [this](const char* nome, TWinControl* pai, TNotifyEvent clique) {
    auto* b = make<TSpeedButton>(this, nome, pai);
    b->OnClick = std::move(clique);
    return b;
  };
  b_PedidoCTe = botao("b_PedidoCTe", pnlEsquerdo, [this](TObject* s) { b_PedidoCTeClick(s); });
  b_PedidoCTe->Hint = "Pesquisar Pedido CT-e";
  b_PedidoCTe->ShowHint = true;
  DBEdit_PedidoCTe->OnExit = [this](TObject* s) { DBEdit_PedidoCTeExit(s); };
  // F3 in the field does the same as the search button. The key is set to 0 first so that it is
  // not handled any further.
  DBEdit_PedidoCTe->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key != VK_F3) return;
    Key = 0;
    b_PedidoCTe->Click();
  };

  // Makes the label and the field of one postcode. The lambda captures by reference but is only
  // called inside this method; the exit handler, which lives longer, captures just this.
  auto cep = [&](const char* nome, const char* campo, const char* rotulo) {
    // The 7 skips the "DBEdit_" prefix: "DBEdit_CepInicial" becomes "CepInicial" and the label is
    // named "lblCepInicial". A field name without a prefix of that length would give a wrong label
    // name.
    Rotulo(this, (std::string("lbl") + (nome + 7)).c_str(), tbsProdutoPredominante, rotulo);
    TDBEdit* e = CampoRomaneio(this, nome, tbsProdutoPredominante, campo);
    // Both postcodes share CepExit, which tells them apart by the sender, so the sender must be
    // passed on.
    e->OnExit = [this](TObject* s) { CepExit(s); };
    return e;
  };
  DBEdit_CepInicial = cep("DBEdit_CepInicial", "CEP_INICIAL", "CEP Inicial");
  // The sender of this click is the button, so the field to fill is named explicitly.
  b_CepInicial = botao("b_CepInicial", tbsProdutoPredominante,
                       [this](TObject*) { PesquisaCep(DBEdit_CepInicial); });
  DBEdit_CepFinal = cep("DBEdit_CepFinal", "CEP_FINAL", "CEP Final");
  b_CepFinal = botao("b_CepFinal", tbsProdutoPredominante,
                     [this](TObject*) { PesquisaCep(DBEdit_CepFinal); });
  DBCombo_UF->OnExit = [this](TObject* s) { DBCombo_UFExit(s); };
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaExibicaoFrete() {
  // The freight tab follows the new carrier, vehicle or sector.
  AtualizaValoresTela();
}

// May be called from several places: once the list is open, further calls do nothing and do not
// read it again.
void TF_Faturamento_Detalhe_Romaneio::AbreTipoCarga() {
  if (!Q_TipoCarga->Active()) Q_TipoCarga->Open();
}

// Label, field and button appear and disappear together, so the order can be neither typed nor
// searched for when the carrier issues no CT-e.
void TF_Faturamento_Detalhe_Romaneio::ExibePedidoCTe(bool visivel) {
  lblPedidoCTe->SetVisible(visivel);
  DBEdit_PedidoCTe->SetVisible(visivel);
  b_PedidoCTe->SetVisible(visivel);
}

// Both flags must be 1 on the same carrier. The chosen carrier is asked first, then the one
// registered with the company's CNPJ. With 1 and 0 on the chosen carrier and 1 and 1 on the
// company's, the answer is true.
bool TF_Faturamento_Detalhe_Romaneio::TransportadoraGeraMDFe(const Variant& empresa,
                                                             const Variant& transportadora) {
  auto gera = [](TQuery& q) {
    return !q.IsEmpty() && q.FieldByName("MDFE_GERAR")->AsFloat() == 1 &&
           q.FieldByName("GERA_MDFE_AUTOMATICO")->AsFloat() == 1;
  };
  auto propria = AbreQuery(kSqlMDFeTransportadora, {{"TRANSPORTADORA", transportadora}});
  if (gera(*propria)) return true;
  if (empresa.IsNull() || empresa.AsFloat() <= 0) return false;
  // The company carrying its own goods: the carrier registered with its CNPJ.
  auto daEmpresa = AbreQuery(kSqlMDFeTransportadoraEmpresa, {{"EMPRESA", empresa}});
  return gera(*daEmpresa);
}

// Leaving the carrier field sets the name, the CT-e order fields, the "Transporte" tab and then
// its default data. The name is written before the inactivity check, so a refused carrier already
// shows its name. Recusa does not return, so nothing after it runs for an inactive carrier.
void TF_Faturamento_Detalhe_Romaneio::DBEdit2Exit(TObject*) {
  TDataSet* romaneio = MainTable;
  const Variant transportadora = romaneio->FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value();
  bool encontrada = false;
  if (!Vazio(transportadora)) {
    auto q = AbreQuery(kSqlTransportadora, {{"transportadora", transportadora}});
    encontrada = !q->IsEmpty();
    if (encontrada) {
      Muda(romaneio, "RAZAO_SOCIAL", q->FieldByName("RAZAO_SOCIAL")->Value());
      if (EntidadeInativa(q->FieldByName("ID_ENTIDADE")->Value())) {
        Recusa(std::string("Atenção! Essa Transportadora") + kInativada, mtError);
      }
      const bool geraCTe = q->FieldByName("GERAR_CONHECIMENTO_TRANSPORTE")->AsFloat() == 1;
      ExibePedidoCTe(geraCTe);
      // The CT-e order is the carrier's: one whose new carrier issues no
      // CT-e would stay hidden on the romaneio, and the save would refuse
      // it in a field the clerk cannot reach.
      TField* campo = romaneio->FieldByName("SEQUENCIAL_TRANSPORTADORA");
      // The order is dropped only if the carrier differs from the one the row had before the edit.
      // With 12 before and 15 now, and 15 issuing no CT-e, it is cleared; merely leaving the field
      // with 12 still in it touches nothing.
      if (!geraCTe && campo->OldValue().AsString() != campo->AsString())
        Muda(romaneio, "ID_CTE_PEDIDO", Variant());
    }
  }
  // Covers both an empty code and one that is not registered. Neither is refused here; name and
  // CT-e order are cleared so that nothing of the previous carrier stays behind.
  if (!encontrada) {
    Muda(romaneio, "RAZAO_SOCIAL", Variant());
    Muda(romaneio, "ID_CTE_PEDIDO", Variant());
    ExibePedidoCTe(false);
  }

  // The test on encontrada is needed and not just a shortcut: the company's own carrier could make
  // TransportadoraGeraMDFe true even for a code that was not found.
  tbsTransporte->TabVisible =
      encontrada &&
      TransportadoraGeraMDFe(romaneio->FieldByName("CODIGO_EMPRESA")->Value(), transportadora);
  MostraPaginasInferiores();

  AbreTipoCarga();
  // Defaults go in only when the tab is shown, so a romaneio without that page gets no transport
  // data the clerk would not see.
  if (tbsTransporte->TabVisible) PreencheDadosTransporte();
  AtualizaExibicaoFrete();
}

// Works in two independent parts: a code other than the last accepted one is looked up and
// checked, and an empty crew is filled from the vehicle's usual one. The second part also runs
// when the code did not change, for instance after the clerk cleared both crew fields.
void TF_Faturamento_Detalhe_Romaneio::DBEdit7Exit(TObject*) {
  TDataSet* romaneio = MainTable;
  TField* codigo = romaneio->FieldByName("CODIGO_VEICULO");
  if (Vazio(codigo->Value())) {
    Muda(romaneio, "VEICULO_DESCRICAO", Variant());
    // Typing the same vehicle again after clearing it reads it again.
    vCodigoVeiculoOld = 0;
    AtualizaExibicaoFrete();
    return;
  }

  // With 120 already accepted, leaving the field again skips the lookup, so description and
  // capacity stay as they are and the focus is not moved to the driver.
  if (codigo->AsFloat() != vCodigoVeiculoOld) {
    auto eq =
        AbreQuery(kSqlVeiculo, {{"codigo", Variant(static_cast<int64_t>(codigo->AsFloat()))}});
    // This has to come before the status test, which reads a column of the row.
    if (eq->IsEmpty()) Recusa("Atenção! Veículo não localizado. Verifique!");
    if (eq->FieldByName("ATIVO_INATIVO")->AsString() != "A")
      Recusa("Atenção! Veículo encontra-se Inativo no sistema. Verifique!");
    // Remembered only once accepted, so that leaving a refused code again
    // refuses it again.
    vCodigoVeiculoOld = codigo->AsFloat();
    Muda(romaneio, "VEICULO_DESCRICAO", eq->FieldByName("DESCRICAO")->Value());
    Muda(romaneio, "CAPACIDADE_CARGA", eq->FieldByName("CAPACIDADE_CARGA")->Value());
    AtualizaExibicaoFrete();
    if (DBEdit_Motorista->CanFocus()) DBEdit_Motorista->SetFocus();
  }

  // Both codes must be empty: a single driver or helper typed by hand keeps the usual crew out.
  // The plate is filled inside this block too, so it is also left alone in that case.
  if (Vazio(romaneio->FieldByName("CODIGO_MOTORISTA")->Value()) &&
      Vazio(romaneio->FieldByName("CODIGO_ENTREGADOR")->Value())) {
    // The vehicle's usual crew fills an empty crew.
    auto equipe = AbreQuery(kSqlEquipeVeiculo, {{"CODIGO", Variant(codigo->AsFloat())}});
    // From here on 0 means nobody, whether the vehicle has no parameter row or the row has no
    // driver.
    const double motorista =
        equipe->IsEmpty() ? 0 : equipe->FieldByName("CODIGO_MOTORISTA")->AsFloat();
    const double entregador =
        equipe->IsEmpty() ? 0 : equipe->FieldByName("CODIGO_ENTREGADOR")->AsFloat();
    Variant placa = equipe->IsEmpty() ? Variant() : equipe->FieldByName("PLACA")->Value();
    auto codigoOuVazio = [](double c) { return c == 0 ? Variant() : Variant(c); };
    // The codes are already empty here, but names of an earlier crew may remain, so the four
    // columns are cleared together.
    if (motorista == 0 && entregador == 0) {
      for (const char* c :
           {"CODIGO_MOTORISTA", "MOTORISTA_NOME", "CODIGO_ENTREGADOR", "ENTREGADOR_NOME"})
        Muda(romaneio, c, Variant());
      // When a parameter row exists the plate came with it; only without one is the vehicle itself
      // asked.
      if (equipe->IsEmpty())
        placa = AbreQuery(kSqlPlacaVeiculo, {{"CODIGO", Variant(codigo->AsFloat())}})
                    ->Fields(0)
                    ->Value();
    } else if (entregador == 0) {
      // Only a driver is known. Values written by code do not make the clerk leave the field, so
      // each exit handler is called directly to look up the name.
      Muda(romaneio, "CODIGO_MOTORISTA", Variant(motorista));
      DBEdit_MotoristaExit(DBEdit_Motorista);
      Muda(romaneio, "CODIGO_ENTREGADOR", Variant());
      DBEdit_EntregadorExit(DBEdit_Entregador);
      Muda(romaneio, "ENTREGADOR_NOME", Variant());
    } else {
      // A helper is certain in this branch, a driver is not: with driver 0 and helper 45 the
      // driver is written as null rather than 0, and the helper as 45. If either person is
      // inactive, the refusal in the exit handler ends the method and the plate below is not
      // filled.
      Muda(romaneio, "CODIGO_MOTORISTA", codigoOuVazio(motorista));
      DBEdit_MotoristaExit(DBEdit_Motorista);
      Muda(romaneio, "CODIGO_ENTREGADOR", codigoOuVazio(entregador));
      DBEdit_EntregadorExit(DBEdit_Entregador);
    }
    // A plate already on the romaneio, typed or taken from a weighing, is kept.
    if (Vazio(romaneio->FieldByName("PLACA_VEICULO")->Value()) && !Vazio(placa))
      Muda(romaneio, "PLACA_VEICULO", placa);
  }
  AtualizaExibicaoFrete();
}

// Common to the driver and both helpers. It takes the column with the code, the column for the
// name and the word that names the person in the message. A code that is empty or not found clears
// the name without any message; only an inactive entity is refused.
void TF_Faturamento_Detalhe_Romaneio::NomeFuncionario(const char* codigo, const char* nome,
                                                      const char* quem) {
  TDataSet* romaneio = MainTable;
  const Variant valor = romaneio->FieldByName(codigo)->Value();
  Variant encontrado;
  Variant entidade;
  if (!Vazio(valor)) {
    auto q = AbreQuery(kSqlFuncionario, {{"CODIGO", valor}});
    if (!q->IsEmpty()) {
      encontrado = q->FieldByName("NOME")->Value();
      entidade = q->FieldByName("ID_ENTIDADE")->Value();
    }
  }
  // Written before the refusal below, which does not return, so the name on screen belongs to the
  // code that is being refused.
  Muda(romaneio, nome, encontrado);
  if (!Vazio(encontrado) && EntidadeInativa(entidade))
    Recusa(std::string("Atenção! Esse ") + quem + kInativada, mtError);
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit_MotoristaExit(TObject*) {
  NomeFuncionario("CODIGO_MOTORISTA", "MOTORISTA_NOME", "Motorista");
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit_EntregadorExit(TObject*) {
  NomeFuncionario("CODIGO_ENTREGADOR", "ENTREGADOR_NOME", "Entregador 1");
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit_Entregador2Exit(TObject*) {
  NomeFuncionario("CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2", "Entregador 2");
}

// Keeps the sector's ID and description in step with the typed code; an unknown code clears both
// without a message.
void TF_Faturamento_Detalhe_Romaneio::DBEdit15Exit(TObject*) {
  TDataSet* romaneio = MainTable;
  // While the row is only being browsed no code can have been typed, and going on could make Muda
  // open an edit just because the focus passed through.
  if (romaneio->State() != dsEdit && romaneio->State() != dsInsert) return;
  const Variant codigo = romaneio->FieldByName("CODIGO_SETOR_ENTREGA")->Value();
  Variant id;
  Variant descricao;
  if (!Vazio(codigo)) {
    auto q = AbreQuery(kSqlSetorEntrega, {{"codigo", codigo}});
    if (!q->IsEmpty()) {
      id = q->FieldByName("ID_SETOR_ENTREGA")->Value();
      descricao = q->FieldByName("DESCRICAO")->Value();
    }
  }
  Muda(romaneio, "ID_SETOR_ENTREGA", id);
  Muda(romaneio, "DESCRICAO_SETOR_ENTREGA", descricao);
  AtualizaExibicaoFrete();
}

// A weighing supplies plate and state and locks what it supplied. An empty weighing only unlocks
// both fields again and leaves their contents. The refusal from ValidaPesagemRomaneio is shown
// before anything is written, so plate and state stay as they were.
void TF_Faturamento_Detalhe_Romaneio::DBEdit13Exit(TObject*) {
  TDataSet* romaneio = MainTable;
  const Variant pesagem = romaneio->FieldByName("ID_PESAGEM")->Value();
  if (Vazio(pesagem)) {
    DBEdit_Placa->SetEnabled(true);
    DBCombo_UF->SetEnabled(true);
    return;
  }
  const std::string recusa =
      ValidaPesagemRomaneio(romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value(), pesagem);
  // An empty text means the weighing is accepted; otherwise the text is the message to show, and
  // the focus goes back to the field.
  if (!recusa.empty()) {
    MessageDlg(recusa, mtWarning, {mbOK}, 0);
    if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
    return;
  }
  auto q = AbreQuery(kSqlPesagem, {{"id_pesagem", pesagem}});
  const Variant placa = q->IsEmpty() ? Variant() : q->FieldByName("PLACA")->Value();
  // Catches both a missing or cancelled weighing and one without a plate. It must precede the
  // reading of the state, since there may be no row to read.
  if (Vazio(placa))
    Recusa("Id da Pesagem não localizado! Verifique as Pesagens efetuadas no Balanção!");
  const Variant uf = q->FieldByName("UF_PLACA")->Value();
  Muda(romaneio, "PLACA_VEICULO", placa);
  Muda(romaneio, "UF_PLACA", uf);
  DBEdit_Placa->SetEnabled(false);
  // The state stays open for typing only when the weighing has none: with plate and state both
  // given, both are locked; with only the plate, the clerk still completes the state.
  DBCombo_UF->SetEnabled(Vazio(uf));
  // The state was written by code, so the mask is refreshed here as if the clerk had left the
  // combo.
  DBCombo_UFExit(DBCombo_UF);
}

// The plate mask follows the state of the plate. For an export order the mask is left as already
// set, but the masks are applied again in either case.
void TF_Faturamento_Detalhe_Romaneio::DBCombo_UFExit(TObject*) {
  if (!v_pedido_exportacao)
    MascaraPlacaVeiculo = MascaraPlaca(Trim(MainTable->FieldByName("UF_PLACA")->AsString()));
  AplicaMascaras();
}

// Closing first makes every call read the list anew when the integration is on. When it is off,
// the query stays closed and the label and combo are hidden.
void TF_Faturamento_Detalhe_Romaneio::ConfiguraTipoOperacaoTransportadora() {
  const bool multiCTe = ParametroNumero("ATIVAR_INTEGRACAO_MULTI_CTE") == 1;
  Q_TIpoOperacaoTransportadora->Close();
  if (multiCTe) Q_TIpoOperacaoTransportadora->Open();
  lblTipoOperacao->SetVisible(multiCTe);
  DBLookupTipoOperacao->SetVisible(multiCTe);
}

// Proposes data from the parameters and fills only columns that are still empty, so what the clerk
// entered survives a change of carrier. Without a parameter row nothing is proposed.
void TF_Faturamento_Detalhe_Romaneio::PreencheDadosTransporte() {
  TQuery* parametros = F_Faturamento->Q_Parametros;
  if (!parametros->Active() || parametros->IsEmpty()) return;
  TDataSet* romaneio = MainTable;
  auto vazio = [romaneio](const char* nome) { return Vazio(romaneio->FieldByName(nome)->Value()); };

  const Variant tipoCarga = parametros->FieldByName("TIPO_CARGA")->Value();
  if (!Vazio(tipoCarga) && vazio("TIPO_CARGA")) {
    // The list is opened before the value is written, so that the bound combo has a description to
    // show for it.
    AbreTipoCarga();
    Muda(romaneio, "TIPO_CARGA", tipoCarga);
  }

  const Variant produto = parametros->FieldByName("SEQ_PRODUTO_PREDOMINANTE")->Value();
  if (!Vazio(produto) && vazio("CODIGO_PRODUTO")) {
    // The parameter holds the product's sequential number while the field shows its code, hence
    // the translation. The exit handler then fills description, NCM and GTIN from the code.
    Muda(romaneio, "CODIGO_PRODUTO",
         BuscaValorCampo("VORTA_VEN.PRODUTO", "CODIGO_PRODUTO", "SEQUENCIAL_PRODUTO", produto));
    Muda(romaneio, "SQ_PRODUTO_PREDOMINANTE", produto);
    DBEProdPredominanteExit(DBEProdPredominante);
  }

  // This setting governs the postcodes alone; load type and product above are proposed whatever it
  // says.
  if (parametros->FieldByName("PREENCHER_CEP_AUTOMATICAMENTE")->AsFloat() != 1) return;
  if (vazio("CEP_INICIAL") && !vazio("PRODUTO_PREDOMINANTE_CEP"))
    Muda(romaneio, "CEP_INICIAL", romaneio->FieldByName("PRODUTO_PREDOMINANTE_CEP")->Value());
  // Only the first row counts, the client of the lowest loading order. Orders without a loading
  // order are not considered, so before loading is sequenced the final postcode stays empty, as it
  // does when that client has none.
  if (vazio("CEP_FINAL")) {
    auto cliente =
        AbreQuery(kSqlCepPrimeiroCliente,
                  {{"SEQUENCIAL_ROMANEIO", romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value()}});
    if (!cliente->IsEmpty() && !cliente->Fields(0)->IsNull())
      Muda(romaneio, "CEP_FINAL", cliente->Fields(0)->Value());
  }
}

// Resolves the product code into description, sequential number, NCM and GTIN. It reads the code
// from the row and not from the field, so PreencheDadosTransporte and the search can call it after
// writing the column.
void TF_Faturamento_Detalhe_Romaneio::DBEProdPredominanteExit(TObject*) {
  TDataSet* romaneio = MainTable;
  const Variant codigo = romaneio->FieldByName("CODIGO_PRODUTO")->Value();
  if (Vazio(codigo)) {
    // A removed product leaves the romaneio without one.
    Muda(romaneio, "SQ_PRODUTO_PREDOMINANTE", Variant());
    Muda(romaneio, "DESC_PRODUTO", Variant());
    return;
  }
  auto q = AbreQuery(kSqlProduto, {{"CODIGO", codigo}});
  if (q->IsEmpty()) {
    // The typed code is removed together with what was derived from it. This and the labels have
    // to be reset before Recusa, because nothing after it runs.
    for (const char* c : {"CODIGO_PRODUTO", "DESC_PRODUTO", "SQ_PRODUTO_PREDOMINANTE"})
      Muda(romaneio, c, Variant());
    lblNCM->Caption = "-";
    lblGTIN->Caption = "";
    Recusa("Produto não encontrado. Por favor, verifique!", mtError, DBEProdPredominante);
  }
  Muda(romaneio, "DESC_PRODUTO", q->FieldByName("DESCRICAO")->Value());
  Muda(romaneio, "SQ_PRODUTO_PREDOMINANTE", q->FieldByName("SEQUENCIAL_PRODUTO")->Value());
  lblNCM->Caption = BuscaNCMProduto(codigo);
  // The GTIN depends on the company as well as on the product; the one used is the main screen's
  // current company.
  lblGTIN->Caption = BuscaGTINProduto(codigo, Variant(F_Faturamento->empresa));
}

std::string TF_Faturamento_Detalhe_Romaneio::BuscaNCMProduto(const Variant& codigo) {
  auto q = AbreQuery(kSqlNCMProduto, {{"CODIGO", codigo}});
  return q->IsEmpty() ? "" : q->Fields(0)->AsString();
}

// The search for a homologated range compares texts of equal length. With a standard of 13 and a
// contract of 7 digits, 6 remain for the product, so a range from 1 to 500 covers the contract
// followed by 000001 up to 000500. A contract that leaves fewer than 1 or more than 6 digits is
// ignored.
std::string TF_Faturamento_Detalhe_Romaneio::BuscaGTINProduto(const Variant& codigo,
                                                              const Variant& empresa) {
  // The query selects from DUAL and so returns exactly one row, null when no bar code is found;
  // that is why emptiness is not tested. The code is trimmed because the SQL compares it for
  // equality.
  auto q = AbreQuery(kSqlGTINProduto,
                     {{"CODIGO", Variant(Trim(codigo.AsString()))}, {"EMPRESA", empresa}});
  return q->FieldByName("EAN")->AsString();
}

// The common end of the searches: writes the chosen value and runs the field's exit handler, so a
// searched code passes the same checks as a typed one. The column must be written first, since the
// handlers read the row. A null value is a cancelled search and changes nothing.
void TF_Faturamento_Detalhe_Romaneio::GravaPesquisa(
    const Variant& valor, const char* campo, TDBEdit* edit,
    void (TF_Faturamento_Detalhe_Romaneio::*saida)(TObject*)) {
  if (valor.IsNull()) return;
  Muda(MainTable, campo, valor);
  (this->*saida)(edit);
}

void TF_Faturamento_Detalhe_Romaneio::b_transportadoraClick(TObject*) {
  // The 2 is the position of the column to return, so reordering the columns of a search means
  // changing the number in its click handler as well.
  GravaPesquisa(PesquisaPalavra(kSqlPesquisaTransportadora, 2), "SEQUENCIAL_TRANSPORTADORA",
                DBEdit2, &Tela::DBEdit2Exit);
}

void TF_Faturamento_Detalhe_Romaneio::b_veiculoClick(TObject*) {
  GravaPesquisa(PesquisaGlobal2(kSqlPesquisaVeiculo, 2, pgWordSearch, 3, 1), "CODIGO_VEICULO",
                DBEdit7, &Tela::DBEdit7Exit);
}

void TF_Faturamento_Detalhe_Romaneio::b_motoristaClick(TObject*) {
  GravaPesquisa(PesquisaPalavra(kSqlPesquisaFuncionario, 2), "CODIGO_MOTORISTA", DBEdit_Motorista,
                &Tela::DBEdit_MotoristaExit);
}

void TF_Faturamento_Detalhe_Romaneio::b_entregadorClick(TObject*) {
  GravaPesquisa(PesquisaPalavra(kSqlPesquisaFuncionario, 2), "CODIGO_ENTREGADOR", DBEdit_Entregador,
                &Tela::DBEdit_EntregadorExit);
}

void TF_Faturamento_Detalhe_Romaneio::b_entregador2Click(TObject*) {
  GravaPesquisa(PesquisaPalavra(kSqlPesquisaFuncionario, 2), "CODIGO_ENTREGADOR2",
                DBEdit_Entregador2, &Tela::DBEdit_Entregador2Exit);
}

void TF_Faturamento_Detalhe_Romaneio::b_setor_entregaClick(TObject*) {
  GravaPesquisa(PesquisaPalavra(kSqlPesquisaSetorEntrega, 2), "CODIGO_SETOR_ENTREGA", DBEdit15,
                &Tela::DBEdit15Exit);
}

void TF_Faturamento_Detalhe_Romaneio::btn_pesagemClick(TObject*) {
  GravaPesquisa(
      PesquisaGlobal2(SqlPesquisaPesagem(MainTable->FieldByName("CODIGO_EMPRESA")->AsFloat()), 3,
                      pgWordSearch, 3, 1),
      "ID_PESAGEM", DBEdit13, &Tela::DBEdit13Exit);
}

void TF_Faturamento_Detalhe_Romaneio::B_ProdPredominanteClick(TObject*) {
  const Variant codigo = PesquisaGlobal2(kSqlPesquisaProduto, 1, pgWordSearch, 1, 2);
  if (codigo.IsNull()) return;
  // The sequential number is written ahead of the code; the exit handler called below looks the
  // product up by code and sets the number again.
  Muda(MainTable, "SQ_PRODUTO_PREDOMINANTE",
       BuscaValorCampo("VORTA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", codigo));
  GravaPesquisa(codigo, "CODIGO_PRODUTO", DBEProdPredominante, &Tela::DBEProdPredominanteExit);
}

// ---- CT-e order and postcodes ---------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::b_PedidoCTeClick(TObject*) {
  // Focus goes to the field first because this method does not check the chosen order itself: the
  // checks run in DBEdit_PedidoCTeExit when the clerk leaves the field, and a speed button does
  // not take the focus.
  if (DBEdit_PedidoCTe->CanFocus()) DBEdit_PedidoCTe->SetFocus();
  auto campo = [this](const char* nome) { return MainTable->FieldByName(nome)->AsFloat(); };
  // Company and carrier come from the romaneio row, never from what is typed.
  Variant pedido = PesquisaGlobal2(
      SqlPesquisaPedidoCTe(campo("CODIGO_EMPRESA"), campo("SEQUENCIAL_TRANSPORTADORA")), 1,
      pgWordSearch, 1, 1);
  // A cancelled search leaves the order as it was.
  if (pedido.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("ID_CTE_PEDIDO")->SetValue(pedido);
}

// Checks an order whether typed or searched: registered, issued by the romaneio's carrier, neither
// closed nor cancelled, and with a balance. The first failure ends the method, so the clerk sees
// one message at a time. An empty order is accepted.
void TF_Faturamento_Detalhe_Romaneio::DBEdit_PedidoCTeExit(TObject*) {
  const Variant pedido = MainTable->FieldByName("ID_CTE_PEDIDO")->Value();
  if (pedido.IsNull()) return;
  auto cte = AbreQuery(kSqlPedidoCTe, {{"ID_CTE_PEDIDO", pedido}});
  auto recusa = [this](const char* texto, TMsgDlgType tipo) {
    Recusa(texto, tipo, DBEdit_PedidoCTe);
  };
  if (cte->IsEmpty() || cte->FieldByName("SEQUENCIAL_TRANSPORTADORA")->IsNull())
    recusa("Atenção! Pedido CT-e não cadastrado.", mtInformation);
  // A romaneio without a carrier compares as 0, so an order issued by any other carrier number is
  // refused.
  if (cte->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat() !=
      ValorOuZero(MainTable->FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value()))
    recusa("Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.",
           mtConfirmation);
  const std::string situacao = cte->FieldByName("SITUACAO")->AsString();
  if (situacao == "F") recusa("Atenção! O Pedido CT-e informado já está Fechado.", mtConfirmation);
  if (situacao == "C") recusa("Atenção! O Pedido CT-e informado foi Cancelado.", mtConfirmation);
  // A null balance counts as zero and is refused like one that is used up.
  if (ValorOuZero(cte->FieldByName("SALDO")->Value()) <= 0)
    recusa("Atenção! O Saldo do Pedido CT-e deve ser maior que zero.", mtInformation);
}

// Serves both postcodes: writes the choice into the column of the given field and runs its check.
// A cancelled search leaves the row out of editing and the postcode unchanged.
void TF_Faturamento_Detalhe_Romaneio::PesquisaCep(TDBEdit* edit) {
  Variant cep = PesquisaGlobal2(kSqlPesquisaCep, 1, pgWordSearch, 1, 1);
  if (cep.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  edit->Field()->SetAsString(cep.AsString());
  CepExit(edit);
}

// Accepts an empty postcode and otherwise requires it to be registered exactly as the field holds
// it.
void TF_Faturamento_Detalhe_Romaneio::CepExit(TObject* Sender) {
  auto* edit = dynamic_cast<TDBEdit*>(Sender);
  if (!edit || !edit->Field() || Trim(edit->Field()->AsString()).empty()) return;
  auto cep = AbreQuery(kSqlCep, {{"CEP", Variant(edit->Field()->AsString())}});
  if (!cep->IsEmpty()) return;
  // The postcode is cleared before the refusal, which does not return; the clerk comes back to an
  // empty field instead of the rejected value.
  edit->Field()->SetValue(Variant());
  Recusa("CEP Inexistente. Por Favor, verifique!", mtError, edit);
}

}  // namespace vorta
