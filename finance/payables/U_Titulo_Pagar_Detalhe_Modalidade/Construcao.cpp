// The form's frame - the tool bar, the paying bank, the queries, the reader
// components - the control builder the bank tabs are made with, and the
// built-in lists.
#include <stdexcept>
#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade/Construtor.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade/Paginas.h"
#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade = nullptr;

namespace {

constexpr const char* kSqlParametroPerifericos = R"sql(
SELECT /*PRG #6018 */ * FROM vorta_pcp.parametro_balanca WHERE codigo_empresa = :codigo_empresa AND estacao = :estacao
)sql";

constexpr const char* kSqlEmpresaLocal = R"sql(
SELECT /*PRG #6018 */ cgc, razao_social, tipo_pessoa FROM vorta_fis.empresa WHERE codigo_empresa = :codigo_empresa
)sql";

constexpr const char* kSqlModalidadePagFor = R"sql(
SELECT /*PRG #6018 */ modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao
  FROM vorta_fin.v_descricao_modalidade_pagto
 WHERE codigo_banco = :codigo_banco
 ORDER BY descricao_modalidade
)sql";

constexpr const char* kSqlFinalidadeDocPagto = R"sql(
SELECT /*PRG #6018 */ finalidade_doc, descricao_finalidade_doc, codigo_banco
  FROM vorta_fin.v_finalidade_doc_pagto
 WHERE codigo_banco = :codigo_banco
)sql";

constexpr const char* kSqlCompTipoServicoPagto = R"sql(
SELECT /*PRG #6018 */ comp_tipo_servico, descricao_comp_tipo_servico, codigo_banco
  FROM vorta_fin.v_comp_tipo_servico_pagto
 WHERE codigo_banco = :codigo_banco
)sql";

constexpr const char* kSqlFinalidadeTedPagto = R"sql(
SELECT /*PRG #6018 */ finalidade_ted, descricao_finalidade_ted, codigo_banco
  FROM vorta_fin.v_finalidade_ted_pagto
 WHERE codigo_banco = :codigo_banco
)sql";

// The one-row template of the boleto field grid; the three placeholders
// take a piece's description, value and column.
constexpr const char* kSqlBoleto = R"sql(
SELECT /*PRG #6018 */ '#DESCRICAO#' DESCRICAO_CAMPO, '#VALOR#' VALOR_CAMPO, '#CAMPO#' NOME_CAMPO FROM DUAL
)sql";

constexpr const char* kSqlGridVazio = R"sql(
SELECT /*PRG #6018 */ ' ' DESCRICAO_CAMPO, ' ' VALOR_CAMPO, ' ' NOME_CAMPO FROM DUAL WHERE 1 = 0
)sql";

// The Citibank branches the bank's layout names, by their three-digit codes.
const std::vector<std::pair<const char*, const char*>> kFiliaisCitiBank = {
    {"001", "SÃO PAULO"},      {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"},
    {"006", "RECIFE"},         {"007", "SALVADOR"},       {"008", "BRASILIA"},
    {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},       {"011", "PORTO ALEGRE"},
    {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"}};

// The payment codes of the social-security guide by the identifier they are
// paid under, with the description the social-security table of payment
// codes gives each; a code whose published text we do not hold shows the
// code with its identifier, so that the clerk still sees what it is paid
// under.
struct TCodigoGps {
  int Codigo;
  const char* Tipo;
  const char* Descricao;
};
const std::vector<TCodigoGps>& CodigosGps() {
  static const std::vector<TCodigoGps> kCodigos = [] {
    const std::vector<std::pair<const char*, std::vector<int>>> porTipo = {
        {"1", {1201, 3204, 4006, 6440}},
        {"2", {6009, 6106, 6203, 6300, 8001, 8109, 8133, 8141, 8150, 8168, 8176, 8206, 8257}},
        {"3", {2003, 2011, 2020, 2100, 2119, 2305, 2402, 2437, 2445, 2500,
               2607, 2615, 2631, 2640, 2909, 2917, 3000, 4103, 4316, 5037,
               5045, 5053, 5061, 5088, 5096, 5100, 5118, 5126, 5134, 6408}},
        {"6", {2208, 2216, 2321, 2429, 2658, 2682, 2704, 2712, 2801, 2810, 3107, 6432}},
        {"7", {1007, 1104, 1120, 1147, 1406, 1457, 1503, 1554, 1600, 1651, 1708, 6467}},
        {"8", {6459, 9008, 9016}},
        {"9", {4200, 4308}}};
    const std::vector<std::pair<int, const char*>> conhecidas = {
        {1007, "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP"},
        {1104, "Contribuinte Individual - Recolhimento Trimestral NIT/PIS/PASEP"},
        {1120,
         "Contribuinte Individual - Recolhimento Mensal - Com dedução de 45 % (Lei nº 9.876/99) - NIT/PIS/PASEP"},
        {1147,
         "Contribuinte Individual - Recolhimento Trimestral - Com dedução de 45 % (Lei nº 9.876/99) - NIT/PIS/PASEP"},
        {1201, "GRC Contribuinte Individual - DEBCAD (Preenchimento exclusivo pelo INSS)"},
        {1406, "Segurado Facultativo - Recolhimento Mensal - NIT/PIS/PASEP"},
        {1457, "Segurado Facultativo - Recolhimento Trimestral - NIT/PIS/PASEP"},
        {1503, "Segurado Especial Recolhimento Mensal NIT/PIS/PASEP"},
        {1554, "Segurado Especial Recolhimento Trimestral - NIT/PIS/PASEP"},
        {1600, "Empregado Doméstico - Recolhimento Mensal - NIT/PIS/PASEP"},
        {1651, "Empregado Doméstico - Recolhimento Trimestral - NIT/PIS/PASEP"},
        {1708, "Ação Trabalhista - NIT/PIS/PASEP"},
        {2100, "Empresas em Geral CNPJ"},
        {2208, "Empresas em Geral CEI"},
        {2615,
         "Comercialização da Produção Rural - CNPJ - Pagamento exclusivo para Outras Entidades (SENAR)"},
        {2631, "Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ"},
        {2712,
         "Comercialização da Produção Rural - CEI - Pagamento exclusivo para Outras Entidades (SENAR)"},
        {4006, "Pagamento de Débito DEBCAD (Preenchimento exclusivo pelo INSS)"},
        {9008, "Devolução de Benefício NB (Preenchimento exclusivo pelo INSS)"}};
    const std::vector<std::pair<std::string, const char*>> identificadores = {
        {"1", "DEBCAD"},
        {"2", "Referência"},
        {"3", "CNPJ"},
        {"6", "CEI"},
        {"7", "NIT/PIS/PASEP"},
        {"8", "NB"},
        {"9", "Número do título de cobrança"}};
    static std::vector<std::string> textos;
    std::vector<TCodigoGps> lista;
    textos.reserve(80);
    for (const auto& [tipo, codigos] : porTipo)
      for (int codigo : codigos) {
        const char* descricao = nullptr;
        for (const auto& [c, d] : conhecidas)
          if (c == codigo) descricao = d;
        if (!descricao) {
          std::string id;
          for (const auto& [t, nome] : identificadores)
            if (t == tipo) id = nome;
          textos.push_back("Código de Pagamento " + std::to_string(codigo) + " - " + id);
          descricao = textos.back().c_str();
        }
        lista.push_back({codigo, tipo, descricao});
      }
    return lista;
  }();
  return kCodigos;
}

std::string Literal(const std::string& texto) {
  return "'" + StringReplace(texto, "'", "''", true, false) + "'";
}

}  // namespace

// ---- builder ----------------------------------------------------------------------

TTabSheet* TConstrutorModalidade::Aba(TTabSheet*& aba, const char* nome, const char* titulo) {
  aba = vorta::Pagina(&f, nome, f.PageControl1, titulo);
  return aba;
}

TPageControl* TConstrutorModalidade::Paginas(TWinControl* pai, const char* nome) {
  auto* p = make<TPageControl>(&f, nome, pai);
  p->Align = alClient;
  return p;
}

TTabSheet* TConstrutorModalidade::Pagina(TPageControl* pai, const char* nome, const char* titulo) {
  return vorta::Pagina(&f, nome, pai, titulo);
}

TPanel* TConstrutorModalidade::Painel(TWinControl* pai, const std::string& nome) {
  return vorta::Painel(&f, nome, pai);
}

TLabel* TConstrutorModalidade::Rotulo(TWinControl* pai, const std::string& nome,
                                      const std::string& texto) {
  return vorta::Rotulo(&f, nome, pai, texto);
}

TDBEdit* TConstrutorModalidade::Campo(TWinControl* pai, const std::string& nome, const char* coluna,
                                      const std::string& titulo) {
  if (!titulo.empty()) vorta::Rotulo(&f, "lbl_" + nome, pai, titulo);
  return CampoDB(&f, nome, pai, ds, coluna);
}

TDBEdit* TConstrutorModalidade::Texto(TWinControl* pai, const std::string& nome,
                                      const char* coluna) {
  return TextoDB(&f, nome, pai, ds, coluna);
}

TDBMemo* TConstrutorModalidade::Memo(TWinControl* pai, const std::string& nome,
                                     const char* coluna) {
  auto* m = make<TDBMemo>(&f, nome, pai);
  if (ds) m->bind(ds, coluna);
  return m;
}

TDBRadioGroup* TConstrutorModalidade::Opcoes(TWinControl* pai, const std::string& nome,
                                             const char* coluna, const TOpcoes& itens,
                                             const std::string& titulo) {
  auto* r = make<TDBRadioGroup>(&f, nome, pai);
  r->Caption = titulo;
  for (const auto& [texto, valor] : itens) {
    r->Items.Add(texto);
    r->Values.Add(valor);
  }
  if (ds) r->bind(ds, coluna);
  return r;
}

TDBComboBox* TConstrutorModalidade::Lista(TWinControl* pai, const std::string& nome,
                                          const char* coluna,
                                          const std::vector<std::string>& itens) {
  auto* c = make<TDBComboBox>(&f, nome, pai);
  for (const std::string& item : itens) c->Items.Add(item);
  c->Style = csDropDownList;
  if (ds) c->bind(ds, coluna);
  return c;
}

TDBLookupComboBox* TConstrutorModalidade::Consulta(TWinControl* pai, const std::string& nome,
                                                   const char* coluna, TDataSource* lista,
                                                   const char* chave, const char* texto) {
  auto* c = make<TDBLookupComboBox>(&f, nome, pai);
  c->ListSource = lista;
  c->KeyField = chave;
  c->ListField = texto;
  if (ds) c->bind(ds, coluna);
  return c;
}

TDBCheckBox* TConstrutorModalidade::Marca(TWinControl* pai, const std::string& nome,
                                          const char* coluna, const std::string& titulo) {
  auto* c = make<TDBCheckBox>(&f, nome, pai);
  c->Caption = titulo;
  c->ValueChecked = "1";
  c->ValueUnchecked = "0";
  if (ds) c->bind(ds, coluna);
  return c;
}

TSpeedButton* TConstrutorModalidade::Botao(TWinControl* pai, const std::string& nome,
                                           const std::string& dica) {
  return vorta::Botao(&f, nome, pai, "", dica);
}

TEdit* TConstrutorModalidade::Caixa(TWinControl* pai, const std::string& nome) {
  auto* e = make<TEdit>(&f, nome, pai);
  e->MaxLength = 47;
  return e;
}

TRadioGroup* TConstrutorModalidade::Layout(TWinControl* pai, const std::string& nome) {
  auto* r = make<TRadioGroup>(&f, nome, pai);
  r->Caption = " Tipo Lay-Out ";
  r->Items.Add("Código de Barra");
  r->Items.Add("Linha Digitável");
  r->SetItemIndex(0);
  return r;
}

TComLed* TConstrutorModalidade::Luz(TWinControl* pai, const std::string& nome) {
  auto* l = make<TComLed>(&f, nome, pai);
  l->SetComPort(f.ComPortLeitor);
  return l;
}

void TConstrutorModalidade::Favorecido(TWinControl* pai, const std::string& painelNome,
                                       const std::string& nome, const std::string& painelDados,
                                       const std::string& tipoPessoa, const std::string& documento,
                                       bool fisicaComBranco) {
  TWinControl* p = painelNome.empty() ? pai : Painel(pai, painelNome);
  if (!nome.empty()) Campo(p, nome, "RAZAO_SOCIAL_FAVORECIDO", "Favorecido");
  TWinControl* d = painelDados.empty() ? p : Painel(pai, painelDados);
  if (!tipoPessoa.empty())
    Opcoes(d, tipoPessoa, "TIPO_PESSOA_FAVORECIDO", OpcoesPessoa(fisicaComBranco), "Tipo Pessoa");
  if (!documento.empty()) Campo(d, documento, "CNPJ_CPF_FAVORECIDO", "CNPJ/CPF");
}

void TConstrutorModalidade::Conta(TWinControl* pai, const std::string& agencia,
                                  const std::string& digitoAgencia, const std::string& conta,
                                  const std::string& digitoConta, const std::string& rotuloAgencia,
                                  const std::string& rotuloDigitoAgencia,
                                  const std::string& rotuloConta,
                                  const std::string& rotuloDigitoConta) {
  const auto campo = [&](const std::string& rotulo, const char* titulo, const std::string& nome,
                         const char* coluna) {
    Rotulo(pai, rotulo.empty() ? "lbl_" + nome : rotulo, titulo);
    CampoDB(&f, nome, pai, ds, coluna);
  };
  campo(rotuloAgencia, "Agência", agencia, "CODIGO_AGENCIA_FORNECEDOR");
  campo(rotuloDigitoAgencia, "Dígito", digitoAgencia, "DIGITO_AGENCIA_FORNECEDOR");
  campo(rotuloConta, "Conta Corrente", conta, "CONTA_CORRENTE_FORNECEDOR");
  campo(rotuloDigitoConta, "Dígito", digitoConta, "DIGITO_CONTA_FORNECEDOR");
}

void TConstrutorModalidade::BancoCredito(TWinControl* pai, const std::string& edit,
                                         const std::string& botao) {
  Campo(pai, edit, "CODIGO_BANCO_FORNECEDOR", "Banco");
  Botao(pai, botao, "Pesquisa Banco");
  Texto(pai, "txt_" + edit, "BANCO_CREDITO");
}

TPanel* TConstrutorModalidade::Topo(TWinControl* aba, const std::string& sufixo) {
  TPanel* p = Painel(aba, "pnlTopo" + sufixo);
  p->Align = alTop;
  Campo(p, "dbeValor" + sufixo, "VALOR", "Valor");
  return p;
}

void TConstrutorModalidade::Tributos(
    TWinControl* pagina, const std::vector<std::pair<std::string, std::string>>& paineis,
    const std::string& rotuloExercicio, const TOpcoes& contribuinte, const TOpcoes& servico) {
  const std::string s = rotuloExercicio;
  Opcoes(pagina, "rgContribuinte_" + pagina->Name(), "TIPO_CONTRIBUINTE", contribuinte,
         "Tipo de Identificação do Contribuinte");
  Campo(pagina, "dbeIdContribuinte_" + pagina->Name(), "ID_CONTRIBUINTE",
        "Identificação Contribuinte");
  Campo(pagina, "dbeNomeContribuinte_" + pagina->Name(), "NOME_CONTRIBUINTE", "Nome Contribuinte");
  Campo(pagina, "dbeCodReceita_" + pagina->Name(), "CODIGO_RECEITA_TRIBUTO",
        "Código Receita (Tributo)");
  for (const auto& [tipo, nome] : paineis) {
    TPanel* p = Painel(pagina, nome);
    if (tipo == "Exercicio") {
      Rotulo(p, rotuloExercicio, "Exercício");
      Campo(p, "dbe_" + nome, "EXERCICIO");
    } else if (tipo == "Parcela") {
      Campo(p, "dbe_" + nome, "NUMERO_PARCELA_NOTIFICACAO", "Número da Parcela / Notificação");
    } else if (tipo == "Receita") {
      Campo(p, "dbe_" + nome, "VALOR_RECEITA_BRUTA_ACUMULADA", "Valor Receita Bruta Acumulada");
    } else if (tipo == "OutrasEntidades") {
      Campo(p, "dbe_" + nome, "VALOR_OUTRAS_ENTIDADES", "Valor Outras Entidades");
    } else if (tipo == "Ie") {
      Campo(p, "dbe_" + nome, "INSCRICAO_ESTADUAL",
            "Inscrição Estadual / Cód. Município / N° Declaração");
    } else if (tipo == "DividaAtiva") {
      Campo(p, "dbe_" + nome, "CODIGO_DIVIDA_ATIVA", "Código Dívida Ativa / N° Etiqueta");
    } else if (tipo == "Honorario") {
      Campo(p, "dbe_" + nome, "VALOR_HONORARIO", "Valor Honorário");
    } else if (tipo == "TipoServico") {
      Opcoes(p, "rg_" + nome, "FINALIDADE_DOC", servico, "Tipo do Serviço / Tipo do Pagamento");
    } else if (tipo == "Fgts") {
      Campo(p, "dbeIdFgts_" + nome, "ID_FGTS", "Identificação do FGTS");
      Campo(p, "dbeLacre_" + nome, "NUMERO_LACRE_CONECT_SOCIAL", "Lacre Conectividade Social");
      Campo(p, "dbeDigitoLacre_" + nome, "DIGITO_LACRE_CONECT_SOCIAL", "-");
    }
  }
}

void TConstrutorModalidade::Veiculo(TWinControl* pagina, const std::string& sufixo,
                                    const TOpcoes& contribuinte, const TOpcoes* parcelas,
                                    const std::string& painelParcela) {
  Opcoes(pagina, "rgContribuinteIpva" + sufixo, "TIPO_CONTRIBUINTE", contribuinte,
         "Tipo de Identificação do Contribuinte");
  Campo(pagina, "dbeIdContribuinteIpva" + sufixo, "ID_CONTRIBUINTE", "Identificação Contribuinte");
  Campo(pagina, "dbeRenavam" + sufixo, "RENAVAM", "Renavam");
  Campo(pagina, "dbeUf" + sufixo, "UNIDADE_FEDERATIVA", "Unidade Federativa");
  Campo(pagina, "dbeMunicipio" + sufixo, "CODIGO_MUNICIPIO", "Código Município");
  Campo(pagina, "dbePlaca" + sufixo, "PLACA", "Placa");
  Campo(pagina, "dbeExercicioIpva" + sufixo, "EXERCICIO", "Exercício/Ano Base (AAAA)");
  TWinControl* p = painelParcela.empty() ? pagina : Painel(pagina, painelParcela);
  if (parcelas)
    Opcoes(p, "rgParcelaIpva" + sufixo, "NUMERO_PARCELA_NOTIFICACAO", *parcelas, "Parcela");
  else
    Campo(p, "dbeParcelaIpva" + sufixo, "NUMERO_PARCELA_NOTIFICACAO",
          "Número da Parcela / Notificação");
}

// ---- shared option lists -----------------------------------------------------------

const TOpcoes& OpcoesPessoa(bool ComBranco) {
  static const TOpcoes kSem = {{"Física", "F"}, {"Jurídica", "J"}};
  static const TOpcoes kCom = {{"Física ", "F"}, {"Jurídica", "J"}};
  return ComBranco ? kCom : kSem;
}

const TOpcoes& OpcoesContribuinte(bool CnpjUm) {
  static const TOpcoes kCnpjUm = {{"CNPJ", "1"},   {"CPF", "2"},       {"NIT / PIS / PASEP", "3"},
                                  {"CEI", "4"},    {"NB", "6"},        {"Nº do Título", "7"},
                                  {"DEBCAD", "8"}, {"REFERÊNCIA", "9"}};
  static const TOpcoes kCnpjDois = {{"CNPJ", "2"},   {"CPF", "1"},       {"NIT / PIS / PASEP", "3"},
                                    {"CEI", "4"},    {"NB", "6"},        {"Nº do Título", "7"},
                                    {"DEBCAD", "8"}, {"REFERÊNCIA", "9"}};
  return CnpjUm ? kCnpjUm : kCnpjDois;
}

const TOpcoes& OpcoesServicoTributo(bool ComConsulta) {
  static const TOpcoes kCom = {{"Consulta de Tributos a pagar", "14"},
                               {"Pagamento de Contas, Tributos e Impostos", "22"},
                               {"Pagamento Benefícios", "90"},
                               {"Pagamentos Diversos", "98"}};
  static const TOpcoes kSem = {{"Pagamento de Tributos", "22"},
                               {"Pagamento Benefícios", "90"},
                               {"Pagamentos Diversos", "98"}};
  return ComConsulta ? kCom : kSem;
}

const TOpcoes& OpcoesParcelas(bool ComDpvat) {
  static const TOpcoes kSem = {{"Parcela Única com Desconto", "1"},
                               {"Parcela Única sem Desconto", "2"},
                               {"Parcela Nº 1", "3"},
                               {"Parcela Nº 2", "4"},
                               {"Parcela Nº 3", "5"},
                               {"Parcela Nº 4", "6"},
                               {"Parcela Nº 5", "7"},
                               {"Parcela Nº 6", "8"}};
  static const TOpcoes kCom = [] {
    TOpcoes o = {{"Pagamento de DPVAT", "0"}};
    o.insert(o.end(), kSem.begin(), kSem.end());
    return o;
  }();
  return ComDpvat ? kCom : kSem;
}

const TOpcoes& OpcoesFinalidadeComum() {
  static const TOpcoes k = {{" Crédito em Conta", "01"},
                            {"Pagamento de Aluguel/Condomínio", "02"},
                            {"Pagamento de Duplicata/Títulos", "03"},
                            {"Pagamento de Dividendos", "04"},
                            {"Pagamento de Mensalidade Escolar", "05"},
                            {"Pagamento de Salários", "06"},
                            {"Pagamento a Fornecedores", "07"},
                            {"Operações de Câmbios/Fundos/Bolsa de Valores", "08"},
                            {"Repasse de Arrecadação/Pagamento de Tributos", "09"},
                            {"Transferência Internacional em Real", "10"},
                            {"DOC para Poupança", "11"},
                            {"DOC para Depósito Judicial", "12"},
                            {"Outros", "13"},
                            {"Pagamento de bolsa auxílio", "16"},
                            {"Remuneração à cooperado", "17"},
                            {"Pagamento de honorários", "18"},
                            {"Pagamento de prebenda (Remuneração a padres e sacerdotes)", "19"}};
  return k;
}

const TOpcoes& OpcoesFinalidadeItau() {
  static const TOpcoes k = {{"Dividendos", "10"},
                            {"Debêntures ", "15"},
                            {"Fornecedores", "20"},
                            {"Tributos", "22"},
                            {"Salários", "30"},
                            {"Fundos De Investimentos", "40"},
                            {"Sinistros De Seguros", "50"},
                            {"Despesas Viajante Em Trânsito", "60"},
                            {"Representantes Autorizados", "80"},
                            {"Benefícios", "90"},
                            {"Diversos", "98"}};
  return k;
}

const TOpcoes& OpcoesTipoChave(bool ComDadosBancarios) {
  static const TOpcoes kSem = {
      {"Telefone", "01"}, {"E-mail", "02"}, {"CPF/CNPJ", "03"}, {"Chave Aleatória", "04"}};
  static const TOpcoes kCom = {{"Telefone", "01"},
                               {"E-mail", "02"},
                               {"CPF/CNPJ", "03"},
                               {"Chave Aleatória", "04"},
                               {"Dados Bancários", "05"}};
  return ComDadosBancarios ? kCom : kSem;
}

const TOpcoes& OpcoesTipoContaPix() {
  static const TOpcoes k = {
      {"Conta Corrente", "01"}, {"Conta Pagamento", "02"}, {"Conta Poupança", "03"}};
  return k;
}

const TOpcoes& OpcoesTipoDocumentoPagFor() {
  static const TOpcoes k = {{"01- Nota Fiscal / Fatura", "01"},
                            {"02 - Fatura", "02"},
                            {"03 - Nota Fiscal", "03"},
                            {"04 - Duplicata", "04"},
                            {"05 - Outros", "05"}};
  return k;
}

const TOpcoes& OpcoesFormaDebito() {
  static const TOpcoes k = {{"Débito em Conta Corrente", "01"},
                            {"Débito Empréstimo/Financiamento", "02"},
                            {"Débito Cartão de Crédito", "03"}};
  return k;
}

// ---- the form ---------------------------------------------------------------------

TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(TComponent* owner)
    : TF_DetailGrid2(owner) {
  Caption = "Modalidade de Pagamento";
  Width = 900;
  Height = 620;
  detalhe_ = dynamic_cast<TF_Titulo_Pagar_Detalhe*>(owner);
  TDataSource* ds = detalhe_ ? detalhe_->DS_Titulo_Modalidade : nullptr;

  B_AtualizaCadForn = BotaoPlano(this, ToolBar1, "B_AtualizaCadForn", "&Atualizar Fornecedor",
                                 &TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick);
  B_AtualizaCadForn->Hint = "Atualizar dados de conta corrente no cadastro do fornecedor";
  B_AtualizaCadForn->ShowHint = true;
  B_Leitor = BotaoPlano(this, ToolBar1, "B_Leitor", "&Leitor",
                        &TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick);
  B_Leitor->Hint = "Possibilita configurar o Dispositivo Óptico (Leitor CodBar)";
  B_Leitor->ShowHint = true;

  pnlBanco = vorta::Painel(this, "pnlBanco", this, alTop);
  vorta::Rotulo(this, "lblBanco", pnlBanco, "Banco");
  DBEdit2 = CampoDB(this, "DBEdit2", pnlBanco, ds, "CODIGO_BANCO_MODALIDADE");
  SpeedButton6 = vorta::Botao(this, "SpeedButton6", pnlBanco, "", "Pesquisa Banco");
  SpeedButton7 = vorta::Botao(this, "SpeedButton7", pnlBanco, "", "Cadastrar Bancos");
  DBText_BancoModalidade =
      TextoDB(this, "DBText_BancoModalidade", pnlBanco, ds, "BANCO_MODALIDADE");
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  FirstTabField = DBEdit2;

  // The lists and queries the tabs read.
  Q_Grid = QueryDaTela(this, "Q_Grid", kSqlGridVazio);
  Upd_Grid = AtualizacaoDaQuery(this, "Upd_Grid", Q_Grid, {});
  Q_Grid->BeforeInsert = [](TDataSet&) { throw EAbort(); };
  Q_Grid->BeforeScroll = [this](TDataSet&) { SetaValorCampoBoleto(false); };
  Q_Grid->AfterScroll = [this](TDataSet&) { SetaValorCampoBoleto(false); };
  DS_Grid = FonteDe(this, "DS_Grid", Q_Grid);
  Q_ParametroPerifericos = QueryDaTela(this, "Q_ParametroPerifericos", kSqlParametroPerifericos);
  Q_EmpresaLocal = QueryDaTela(this, "Q_EmpresaLocal", kSqlEmpresaLocal);
  const auto lista = [this](TQuery*& q, TDataSource*& fonte, const char* nome,
                            const char* nomeFonte, const char* sql) {
    q = QueryDaTela(this, nome, sql);
    fonte = FonteDe(this, nomeFonte, q);
  };
  lista(Q_ModalidadePagFor, DS_ModalidadePagFor, "Q_ModalidadePagFor", "DS_ModalidadePagFor",
        kSqlModalidadePagFor);
  lista(Q_FinalidadeDocPagto, DS_FinalidadeDocPagto, "Q_FinalidadeDocPagto",
        "DS_FinalidadeDocPagto", kSqlFinalidadeDocPagto);
  lista(Q_CompTipoServicoPagto, DS_CompTipoServicoPagto, "Q_CompTipoServicoPagto",
        "DS_CompTipoServicoPagto", kSqlCompTipoServicoPagto);
  lista(Q_FinalidadeTedPagto, DS_FinalidadeTedPagto, "Q_FinalidadeTedPagto",
        "DS_FinalidadeTedPagto", kSqlFinalidadeTedPagto);

  // The reader: nothing configured until the form is shown.
  ComPortLeitor = make<TComPort>(this, "ComPortLeitor");
  ComPortLeitor->Settings.Port = "COM2";
  ComPortLeitor->Settings.BaudRate = 9600;
  ComPortLeitor->Settings.DataBits = 8;
  ComPortLeitor->Settings.Stop = SerialSettings::StopBits::One;
  ComPortLeitor->Settings.Parity_ = SerialSettings::Parity::None;
  ComPortLeitor->Settings.FlowControl = SerialSettings::Flow::Hardware;
  ComPortLeitor->TriggersOnRxChar = false;
  ComDataPacketLeitor = make<TComDataPacket>(this, "ComDataPacketLeitor");
  ComDataPacketLeitor->SetComPort(ComPortLeitor);
  ComDataPacketLeitor->OnPacket = [this](TObject* s, const std::string& str) {
    ComDataPacketLeitorPacket(s, str);
  };

  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  PageControl1->Align = alClient;
  PageControl1->OnChange = [this](TObject*) { MostraPaginaModalidade(); };
  CriaBradescoPagFor();
  CriaHSBC();
  CriaBrasil();
  CriaReal();
  CriaUnibanco();
  CriaCitibank();
  CriaItau();
  CriaSantander();
  CriaBradescoCNAB240();
  CriaSicoob();
  CriaSofisa();
  CriaBanrisul();
  CriaSafra();
  CriaPaginasComuns();
  LigaFamilias();
}

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade() {
  if (F_Titulo_Pagar_Detalhe_Modalidade == this) F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FaltaControle(const std::string& Nome) {
  throw std::logic_error("TF_Titulo_Pagar_Detalhe_Modalidade has no control " + Nome);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Registra(const std::string& Nome, TNotifyEvent Evento) {
  eventos_[Nome] = std::move(Evento);
}

const TNotifyEvent& TF_Titulo_Pagar_Detalhe_Modalidade::Evento(const std::string& Nome) const {
  auto it = eventos_.find(Nome);
  if (it == eventos_.end())
    throw std::logic_error("TF_Titulo_Pagar_Detalhe_Modalidade has no handler " + Nome);
  return it->second;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  CriaListasFixas();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CriaListasFixas() {
  SQL_FilialCitiBank.clear();
  for (const auto& [codigo, filial] : kFiliaisCitiBank) {
    if (!SQL_FilialCitiBank.empty()) SQL_FilialCitiBank += " UNION ALL ";
    SQL_FilialCitiBank += std::string("SELECT /*PRG #6018 */ ") + Literal(codigo) +
                          " \"Código\", " + Literal(filial) + " \"Filial\" FROM DUAL";
  }
  std::string gps;
  for (const TCodigoGps& c : CodigosGps()) {
    if (!gps.empty()) gps += " UNION ALL ";
    gps += "SELECT /*PRG #6018 */ " + std::to_string(c.Codigo) + " \"Código\", " +
           Literal(c.Descricao) + " \"Descrição\", " + Literal(c.Tipo) +
           " \"Tipo documento\" FROM DUAL";
  }
  SQL_TipoDocUnb = "SELECT * FROM (" + gps + ") ORDER BY 3";
  SQL_Boleto = kSqlBoleto;
}

}  // namespace vorta
