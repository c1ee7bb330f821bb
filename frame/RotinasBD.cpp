#include "frame/RotinasBD.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "frame/Rotinas.h"
#include "platform/core/Classes.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/report/Bmp.h"
#include "platform/report/Page.h"
#include "platform/ui/Controls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

bool PermiteLogAuditoria = false;

namespace {

// ---- statements -------------------------------------------------------------------

constexpr const char* kSqlModoReplicacao = R"sql(
SELECT VORTA.PKG_RPL.REPLICATION_MODE MODO FROM DUAL
)sql";

constexpr const char* kSqlHabilitaReplicacao = R"sql(
BEGIN VORTA.PKG_RPL.ENABLE_REPLICATION_MODE; END;
)sql";

constexpr const char* kSqlDesabilitaReplicacao = R"sql(
BEGIN VORTA.PKG_RPL.DISABLE_REPLICATION_MODE; END;
)sql";

constexpr const char* kSqlDataHoraServidor = R"sql(
SELECT SYSDATE "Data" FROM DUAL
)sql";

constexpr const char* kSqlUsuarioAtual = R"sql(
select user "USER" from dual
)sql";

constexpr const char* kSqlCodigoUsuario = R"sql(
select uid "CODIGO_USER" from dual
)sql";

constexpr const char* kSqlDireitos = R"sql(
SELECT NVL(vorta.pkg_vorta.get_NO_INSERT,0) NO_INSERT,
       NVL(vorta.pkg_vorta.get_NO_UPDATE,0) NO_UPDATE,
       NVL(vorta.pkg_vorta.get_NO_DELETE,0) NO_DELETE
  from DUAL
)sql";

constexpr const char* kSqlEmpresaAtual = R"sql(
select VORTA.PKG_VORTA.Get_Empresa EMPRESA from dual
)sql";

constexpr const char* kSqlNomeEmpresa = R"sql(
select RAZAO_SOCIAL NOME from VORTA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa
)sql";

constexpr const char* kSqlLogotipoEmpresa = R"sql(
SELECT LOGOTIPO FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = VORTA.PKG_VORTA.GET_EMPRESA
)sql";

constexpr const char* kSqlRamoAtividadeEmpresa = R"sql(
SELECT RAMO_ATIVIDADE FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

constexpr const char* kSqlNomeInstalacao = R"sql(
select UPPER(min(name)) NAME from VORTA.parameters
)sql";

// The integration's resource, when its service has an address.
constexpr const char* kSqlIntegracaoAtiva = R"sql(
select 1
  from vorta_mat.integracao_api ia, vorta_mat.integracao_recurso ir
 where upper(ir.nome_recurso) = upper(:NomeRecurso)
   and ir.id_integracao_api = ia.id_integracao_api
   and upper(ia.nome) like ('%'||upper(:nomeApi)||'%')
   and ia.url is not null
)sql";

constexpr const char* kSqlLimpaClausulaIn = R"sql(
DELETE VORTA.CLAUSULA_IN WHERE CHAVE = :Chave
)sql";

constexpr const char* kSqlInsereClausulaInNumero = R"sql(
INSERT INTO VORTA.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )
)sql";

constexpr const char* kSqlInsereClausulaInData = R"sql(
INSERT INTO VORTA.CLAUSULA_IN ( CHAVE , DATA ) VALUES ( :CHAVE , :DADOS )
)sql";

constexpr const char* kSqlInsereClausulaInCaracter = R"sql(
INSERT INTO VORTA.CLAUSULA_IN ( CHAVE , CARACTER ) VALUES ( :CHAVE , :DADOS )
)sql";

// A failing insert is swallowed in the block: the audit never stops a save.
constexpr const char* kSqlGravaLogAuditoria = R"sql(
begin
 begin
  insert into VORTA.LOG_VORTA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)
    values (USER, sysdate, :form, :action, :log );
 EXCEPTION WHEN others THEN
   null;
 end;
end;
)sql";

constexpr const char* kSqlTraduzMensagemErro = R"sql(
select vorta.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual
)sql";

constexpr const char* kSqlGravaPreferencia = R"sql(
BEGIN
UPDATE VORTA.PREFERENCIA_USUARIO SET PREFERENCIA = :PREFERENCIA
WHERE USERNAME = USER AND FORM = :FORM;
IF SQL%NOTFOUND THEN
INSERT INTO VORTA.PREFERENCIA_USUARIO ( ID_PREFERENCIA_USUARIO, USERNAME, FORM, PREFERENCIA)
VALUES ( VORTA.SQ_PREFERENCIA_USUARIO.NEXTVAL, USER, :FORM, :PREFERENCIA );
END IF;
END;
)sql";

constexpr const char* kSqlCarregaPreferencia = R"sql(
SELECT P.PREFERENCIA
  FROM VORTA.PREFERENCIA_USUARIO P
 WHERE P.USERNAME = USER
   AND P.FORM = :FORM
)sql";

}  // namespace

std::string NumeroSQL(double Valor) {
  if (std::isfinite(Valor) && Valor == std::floor(Valor) && std::fabs(Valor) < 1e15)
    return IntToStr(static_cast<int64_t>(Valor));
  char texto[40];
  std::snprintf(texto, sizeof texto, "%.15g", Valor);
  return texto;
}

Owned<TQuery> NovaQuery(const char* SQL) {
  auto query = Create<TQuery>();
  query->DatabaseName = "Data_Base";
  query->SQL.SetText(SQL);
  return query;
}

Owned<TQuery> NovaQuery(const std::vector<std::string>& linhas) {
  auto query = Create<TQuery>();
  query->DatabaseName = "Data_Base";
  query->SQL.Assign(linhas);
  return query;
}

TQuery* QueryDaTela(TComponent* Owner, const std::string& Nome, const std::string& SQL) {
  TQuery* q = make<TQuery>(Owner, Nome);
  q->DatabaseName = "Data_Base";
  if (!SQL.empty()) q->SQL.SetText(SQL);
  return q;
}

double NumeroCampo(TDataSet* DataSet, const char* Campo) {
  if (!DataSet || !DataSet->Active() || DataSet->IsEmpty()) return 0;
  return ValorOuZero(DataSet->FieldByName(Campo)->Value());
}

bool IdentificadorValido(const std::string& Nome) {
  static const std::regex padrao(R"(^[A-Za-z_][A-Za-z0-9_$#]*(\.[A-Za-z_][A-Za-z0-9_$#]*){0,2}$)");
  return std::regex_match(Nome, padrao);
}

void ExigeIdentificador(const std::string& Nome) {
  if (!IdentificadorValido(Nome)) throw Exception("Nome inválido para o SQL: \"" + Nome + "\"");
}

namespace {

// "*" or names separated by commas.
void ExigeColunas(const std::string& colunas) {
  if (Trim(colunas) == "*") return;
  std::string::size_type inicio = 0;
  for (;;) {
    auto virgula = colunas.find(',', inicio);
    ExigeIdentificador(Trim(colunas.substr(inicio, virgula - inicio)));
    if (virgula == std::string::npos) break;
    inicio = virgula + 1;
  }
}

// A table, or a list of tables joined by the lookup's condition.
void ExigeTabelas(const std::string& tabelas) {
  ExigeIdentificador(Trim(tabelas) == "*" ? tabelas : Trim(tabelas.substr(0, tabelas.find(','))));
  ExigeColunas(tabelas);
}

Owned<TQuery> ConsultaPorChave(const std::string& Tabela, const std::string& Campo,
                               const std::string& CampoChave, const std::string& Condicao) {
  ExigeColunas(Campo);
  ExigeTabelas(Tabela);
  ExigeIdentificador(CampoChave);
  std::vector<std::string> linhas{"SELECT " + Campo + " FROM " + Tabela + " WHERE " + CampoChave +
                                  " = :1"};
  if (!Condicao.empty()) linhas.push_back("AND (" + Condicao + ")");
  return NovaQuery(linhas);
}

}  // namespace

// ---- session and company ----------------------------------------------------------

TDateTime DataHoraServidor() {
  auto q = NovaQuery(kSqlDataHoraServidor);
  q->Open();
  return q->FieldByName("Data")->AsDateTime();
}

std::string UsuarioAtual() {
  auto q = NovaQuery(kSqlUsuarioAtual);
  q->Open();
  return q->FieldByName("USER")->AsString();
}

TDireitos LeDireitos() {
  auto q = NovaQuery(kSqlDireitos);
  q->Open();
  TDireitos d;
  d.NO_Insert = q->FieldByName("NO_INSERT")->AsFloat() == 1;
  d.NO_Update = q->FieldByName("NO_UPDATE")->AsFloat() == 1;
  d.NO_Delete = q->FieldByName("NO_DELETE")->AsFloat() == 1;
  return d;
}

Variant EmpresaAtual() {
  auto q = NovaQuery(kSqlEmpresaAtual);
  q->Open();
  const Variant& v = q->FieldByName("EMPRESA")->Value();
  if (v.IsNull()) return v;
  return Variant(v.AsInteger());
}

std::string NomeEmpresa(double Empresa) {
  if (Empresa <= 0) return "<Todas>";
  auto q = NovaQuery(kSqlNomeEmpresa);
  q->ParamByName("empresa").SetAsFloat(Empresa);
  q->Open();
  return AnsiUpperCase(q->FieldByName("NOME")->AsString());
}

std::unique_ptr<RgbImage> LogotipoEmpresa() {
  try {
    auto q = NovaQuery(kSqlLogotipoEmpresa);
    q->Open();
    if (q->IsEmpty() || q->Fields(0)->IsNull()) return nullptr;
    Bytes bytes = q->Fields(0)->AsBytes();
    auto imagem =
        std::make_unique<RgbImage>(DecodeBmp(std::vector<uint8_t>(bytes.begin(), bytes.end())));
    if (imagem->Empty()) return nullptr;
    return imagem;
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::string RamoAtividadeEmpresa(int CodigoEmpresa) {
  auto q = NovaQuery(kSqlRamoAtividadeEmpresa);
  q->ParamByName("CODIGO_EMPRESA").SetAsInteger(CodigoEmpresa);
  q->Open();
  if (q->IsEmpty()) return "";
  return q->FieldByName("RAMO_ATIVIDADE")->AsString();
}

std::string BuscaNomeInstalacao() {
  auto q = NovaQuery(kSqlNomeInstalacao);
  q->Open();
  return q->FieldByName("NAME")->AsString();
}

int CodigoUsuario() {
  auto q = NovaQuery(kSqlCodigoUsuario);
  q->Open();
  return q->FieldByName("CODIGO_USER")->AsInteger();
}

// ---- configuration and lookups ----------------------------------------------------

Variant ValorConfiguracao(const std::string& Coluna) {
  ExigeIdentificador(Coluna);
  auto q = NovaQuery({"SELECT " + Coluna + " FROM VORTA.CONFIG_VORTA"});
  q->Open();
  if (q->IsEmpty()) return Variant();
  return q->Fields(0)->Value();
}

Variant BuscaValorCampo(const std::string& Tabela, const std::string& Campo,
                        const std::string& CampoChave, const Variant& Valor,
                        const std::string& Condicao) {
  auto q = ConsultaPorChave(Tabela, Campo, CampoChave, Condicao);
  q->ParamByName("1").SetAsString(Valor.AsString());
  q->Open();
  if (q->IsEmpty()) return Variant();
  return q->Fields(0)->Value();
}

std::unique_ptr<TParams> BuscaRegistro(const std::string& Tabela, const std::string& Campo,
                                       const std::string& CampoChave, const Variant& Valor,
                                       const std::string& Condicao) {
  auto q = ConsultaPorChave(Tabela, Campo, CampoChave, Condicao);
  q->ParamByName("1").SetValue(Valor);
  q->Open();
  if (q->IsEmpty()) return nullptr;
  auto params = std::make_unique<TParams>();
  for (int i = 0; i < q->FieldCount(); ++i) {
    TField* field = q->Fields(i);
    TParam& param = params->CreateParam(field->DataType(), field->FieldName(), ptInputOutput);
    param.SetValue(Variant(field->IsNull() ? std::string() : field->AsString()));
  }
  return params;
}

Owned<TQuery> AbreQuery(const std::string& SQL,
                        const std::vector<std::pair<std::string, Variant>>& Parametros) {
  auto query = Create<TQuery>();
  query->DatabaseName = "Data_Base";
  query->SQL.SetText(SQL);
  for (const auto& [nome, valor] : Parametros) query->ParamByName(nome).SetValue(valor);
  query->Open();
  return query;
}

void ExecutaSQL(const std::string& SQL,
                const std::vector<std::pair<std::string, Variant>>& Parametros) {
  auto query = Create<TQuery>();
  query->DatabaseName = "Data_Base";
  query->SQL.SetText(SQL);
  for (const auto& [nome, valor] : Parametros) query->ParamByName(nome).SetValue(valor);
  query->ExecSQL();
}

void ReabreDataSet(TDataSet* DataSet) {
  if (!DataSet) return;
  TBookmark marca = DataSet->GetBookmark();
  DataSet->Close();
  DataSet->Open();
  if (!DataSet->IsEmpty() && DataSet->BookmarkValid(marca)) DataSet->GotoBookmark(marca);
}

bool RegistroAlterado(TQuery* Query) {
  if (!Query || !Query->Active() || Query->IsEmpty()) return false;
  for (int i = 0; i < Query->FieldCount(); ++i) {
    TField* field = Query->Fields(i);
    if (dynamic_cast<TBlobField*>(field)) {
      if (field->Modified()) return true;
    } else if (Query->State() == dsEdit) {
      if (field->NewValue().AsString() != field->OldValue().AsString()) return true;
    } else if (Query->State() == dsInsert) {
      if (!field->IsNull()) return true;
    }
  }
  return false;
}

bool IntegracaoAtiva(const std::string& NomeApi, const std::string& NomeRecurso) {
  auto q = NovaQuery(kSqlIntegracaoAtiva);
  q->ParamByName("NomeRecurso").SetAsString(NomeRecurso);
  q->ParamByName("nomeApi").SetAsString(NomeApi);
  q->Open();
  return !q->IsEmpty();
}

bool TemPermissao(const std::string&, const std::string&) { return true; }

// ---- sequences --------------------------------------------------------------------

double ProximoSequencial(const std::string& NomeSequence) {
  const std::string nome = Trim(NomeSequence);
  try {
    ExigeIdentificador(nome);
    auto q = NovaQuery({"SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL"});
    q->Open();
    return q->FieldByName("SEQUENCIAL")->AsFloat();
  } catch (const std::exception&) {
    throw Exception("Sequence " + nome + " não existe!");
  }
}

// ---- hand-over list ---------------------------------------------------------------

void LimpaClausulaIn(int Chave) {
  auto q = NovaQuery(kSqlLimpaClausulaIn);
  q->ParamByName("Chave").SetAsInteger(Chave);
  q->ExecSQL();
}

void InsereClausulaIn(int Chave, const Variant& Dado) {
  const char* sql = nullptr;
  switch (Dado.Type()) {
    case VarType::Int:
    case VarType::Double:
    case VarType::Currency:
      sql = kSqlInsereClausulaInNumero;
      break;
    case VarType::DateTime:
      sql = kSqlInsereClausulaInData;
      break;
    case VarType::String:
      sql = kSqlInsereClausulaInCaracter;
      break;
    default:
      throw Exception("Tipo de dado inválido!");
  }
  auto q = NovaQuery(sql);
  q->ParamByName("CHAVE").SetAsInteger(Chave);
  // Bound with its own type: no trip through the workstation's number and
  // date formats.
  q->ParamByName("DADOS").SetValue(Dado);
  q->ExecSQL();
}

// ---- SQL texts --------------------------------------------------------------------

void SubstituiNoSQL(TQuery* Query, const std::string& Antigo, const std::string& Novo) {
  if (Antigo.empty()) return;
  std::vector<std::string> linhas = Query->SQL.Lines();
  for (auto& linha : linhas) {
    std::string::size_type pos = 0;
    while ((pos = linha.find(Antigo, pos)) != std::string::npos) {
      linha.replace(pos, Antigo.size(), Novo);
      pos += Novo.size();
    }
  }
  Query->SQL.Assign(linhas);
}

namespace {

std::string TrocaTodos(std::string texto, const std::string& de, const std::string& para) {
  std::string::size_type pos = 0;
  while ((pos = texto.find(de, pos)) != std::string::npos) {
    texto.replace(pos, de.size(), para);
    pos += para.size();
  }
  return texto;
}

}  // namespace

std::string AtivaCriterioTexto(const std::string& SQL, const std::vector<std::string>& Nomes,
                               bool Ativa) {
  std::string texto = SQL;
  for (const auto& nome : Nomes) {
    const std::string abreAtivo = "/*" + nome + "(I)*/", fechaAtivo = "/*" + nome + "(F)*/";
    const std::string abreInativo = "/*" + nome + "(R)", fechaInativo = nome + "(R)*/";
    // The form to change, and the form it becomes.
    const std::string& abre = Ativa ? abreInativo : abreAtivo;
    const std::string& fecha = Ativa ? fechaInativo : fechaAtivo;
    const std::string& novoAbre = Ativa ? abreAtivo : abreInativo;
    const std::string& novoFecha = Ativa ? fechaAtivo : fechaInativo;
    for (;;) {
      auto inicio = texto.find(abre);
      if (inicio == std::string::npos) break;
      auto fim = texto.find(fecha, inicio + abre.size());
      if (fim == std::string::npos) break;  // an unclosed block is left as written
      fim += fecha.size();
      std::string corpo =
          texto.substr(inicio + abre.size(), fim - fecha.size() - inicio - abre.size());
      corpo = Ativa ? TrocaTodos(corpo, "::", ":") : TrocaTodos(corpo, ":", "::");
      texto = texto.substr(0, inicio) + novoAbre + corpo + novoFecha + texto.substr(fim);
    }
  }
  return texto;
}

void AtivaCriterio(TQuery* Query, const std::vector<std::string>& Nomes, bool Ativa) {
  std::string novo = AtivaCriterioTexto(Query->SQL.Text(), Nomes, Ativa);
  if (novo != Query->SQL.Text()) Query->SQL.SetText(novo);
}

// ---- audit, errors, transactions --------------------------------------------------

void GravaLogAuditoria(const std::string& Log, const std::string& Acao,
                       const std::string& NomeForm) {
  Variant ativa = ValorConfiguracao("ativa_log_auditoria");
  if (ativa.IsNull() || !ativa.IsNumeric() || ativa.AsFloat() != 0) return;
  if (!PermiteLogAuditoria || UsuarioAtual() == "VORTA") return;
  // The line joins the caller's transaction: committing here would make a
  // half-done save permanent, so it lives or dies with the caller's work.
  auto q = NovaQuery(kSqlGravaLogAuditoria);
  q->ParamByName("form").SetAsString(NomeForm);
  q->ParamByName("action").SetAsString(Acao);
  q->ParamByName("log").SetAsString(Log);
  q->ExecSQL();
}

std::string TraduzMensagemErro(const std::string& Mensagem) {
  auto q = NovaQuery(kSqlTraduzMensagemErro);
  q->ParamByName("mensagem").SetAsString(Mensagem);
  q->Open();
  std::string resposta = q->FieldByName("mensagem")->AsString();
  return Trim(resposta).empty() ? Mensagem : resposta;
}

void IniciaTransacao(TDatabase& Conexao, const TDescritorTransacao&) {
  // The engine serialises writers, so both isolation levels start the same
  // kind of transaction.
  Conexao.StartTransaction();
}

void ConfirmaTransacao(TDatabase& Conexao) { Conexao.Commit(); }

void DesfazTransacao(TDatabase& Conexao, const TDescritorTransacao&) { Conexao.Rollback(); }

void NaTransacao(TDatabase& Conexao, const std::function<void()>& Escrita) {
  const bool propria = !Conexao.InTransaction();
  if (propria) Conexao.StartTransaction();
  try {
    Escrita();
    if (propria) Conexao.Commit();
  } catch (...) {
    if (propria && Conexao.InTransaction()) Conexao.Rollback();
    throw;
  }
}

namespace {

void MarcaCadaRegistro(TDataSet* dados, const std::string& campo,
                       const std::function<int(TField*)>& valor) {
  if (!dados->Active()) return;
  const int atual = dados->RecNo();
  dados->DisableControls();
  ScopeExit volta([&] {
    if (atual > 0) dados->SetRecNo(atual);
    dados->EnableControls();
  });
  for (dados->First(); !dados->Eof(); dados->Next()) {
    TField* marca = dados->FieldByName(campo);
    const int novo = valor(marca);
    if (!marca->IsNull() && marca->AsString() == std::to_string(novo)) continue;
    dados->Edit();
    marca->SetValue(novo);
    dados->Post();
  }
}

}  // namespace

void MarcaRegistros(TDataSet* Dados, const std::string& Campo, int Valor) {
  MarcaCadaRegistro(Dados, Campo, [Valor](TField*) { return Valor; });
}

void InverteMarcas(TDataSet* Dados, const std::string& Campo) {
  MarcaCadaRegistro(Dados, Campo, [](TField* f) { return f->AsString() == "1" ? 0 : 1; });
}

void HabilitaReplicacao() { ExecutaSQL(kSqlHabilitaReplicacao); }

void DesabilitaReplicacao() { ExecutaSQL(kSqlDesabilitaReplicacao); }

void ComReplicacaoComoEstava(const std::function<void()>& Escrita) {
  const Variant modo = AbreQuery(kSqlModoReplicacao)->Fields(0)->Value();
  const bool replicando = !modo.IsNull() && modo.AsFloat() != 0;
  const auto volta = [replicando] {
    if (replicando)
      HabilitaReplicacao();
    else
      DesabilitaReplicacao();
  };
  try {
    Escrita();
  } catch (...) {
    try {
      volta();
    } catch (const std::exception&) {
      // The write's own failure is the one the person must read.
    }
    throw;
  }
  volta();
}

// ---- preferences ------------------------------------------------------------------

namespace {

void ColetaCaixas(TWinControl* grupo, std::vector<TCustomCheckBox*>& caixas) {
  if (!grupo) return;
  for (int i = 0; i < grupo->ControlCount(); ++i) {
    TControl* controle = grupo->Controls(i);
    if (auto* caixa = dynamic_cast<TCustomCheckBox*>(controle)) caixas.push_back(caixa);
    if (auto* filho = dynamic_cast<TWinControl*>(controle)) ColetaCaixas(filho, caixas);
  }
}

// The Checked values of an ini text, by section (case-insensitive).
std::vector<std::pair<std::string, std::string>> LeIni(const std::string& texto) {
  std::vector<std::pair<std::string, std::string>> valores;
  std::string secao;
  std::string::size_type inicio = 0;
  while (inicio <= texto.size()) {
    auto fim = texto.find('\n', inicio);
    if (fim == std::string::npos) fim = texto.size();
    std::string linha = Trim(texto.substr(inicio, fim - inicio));
    inicio = fim + 1;
    if (linha.empty() || linha[0] == ';') continue;
    if (linha.front() == '[' && linha.back() == ']') {
      secao = UpperCase(Trim(linha.substr(1, linha.size() - 2)));
      continue;
    }
    auto igual = linha.find('=');
    if (igual == std::string::npos || secao.empty()) continue;
    if (UpperCase(Trim(linha.substr(0, igual))) != "CHECKED") continue;
    valores.emplace_back(secao, Trim(linha.substr(igual + 1)));
  }
  return valores;
}

// "True"/"False" in any case, or a whole number (0 is false); anything else
// is not a Boolean text.
bool LeBooleano(const std::string& texto, bool& valor) {
  const std::string u = UpperCase(texto);
  if (u == "TRUE") return valor = true, true;
  if (u == "FALSE") return valor = false, true;
  if (u.empty()) return false;
  size_t i = (u[0] == '-' || u[0] == '+') ? 1 : 0;
  if (i == u.size()) return false;
  for (size_t j = i; j < u.size(); ++j)
    if (!std::isdigit(static_cast<unsigned char>(u[j]))) return false;
  valor = u.find_first_not_of("+-0") != std::string::npos;
  return true;
}

}  // namespace

void GravaPreferenciaUsuario(const std::string& NomeForm, TWinControl* Grupo) {
  std::vector<TCustomCheckBox*> caixas;
  ColetaCaixas(Grupo, caixas);
  std::string ini;
  for (auto* caixa : caixas) {
    if (!ini.empty()) ini += "\r\n";
    ini += "[" + caixa->Name() + "]\r\nChecked=" + (caixa->Checked() ? "True" : "False") + "\r\n";
  }
  auto q = NovaQuery(kSqlGravaPreferencia);
  q->ParamByName("FORM").SetAsString(NomeForm);
  q->ParamByName("PREFERENCIA").SetAsBlobText(ini);
  q->ExecSQL();
}

void CarregaPreferenciaUsuario(const std::string& NomeForm, TWinControl* Grupo) {
  auto q = NovaQuery(kSqlCarregaPreferencia);
  q->ParamByName("FORM").SetAsString(NomeForm);
  q->Open();
  std::string texto;
  if (!q->IsEmpty() && !q->Fields(0)->IsNull()) {
    Bytes bytes = q->Fields(0)->AsBytes();
    texto.assign(bytes.begin(), bytes.end());
  }
  q->Close();
  // Read in memory: the text never goes through a shared temporary file.
  const auto valores = LeIni(texto);
  std::vector<TCustomCheckBox*> caixas;
  ColetaCaixas(Grupo, caixas);
  for (auto* caixa : caixas) {
    const std::string secao = UpperCase(caixa->Name());
    for (const auto& [nome, valor] : valores) {
      if (nome != secao) continue;
      bool marcado;
      if (LeBooleano(valor, marcado)) caixa->SetChecked(marcado);
      break;
    }
  }
}

}  // namespace vorta
