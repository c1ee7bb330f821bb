// The code fields of the header and of "Documento": their searches (F3 on
// the field presses its button), their exit checks, the amounts recomputed
// on leaving the value, and the bank-account rules the list also runs
// before a title is stored.
#include <string>
#include <utility>
#include <vector>

#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasSessao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kSqlPesquisaCliente = R"sql(
Select /*PRG #4050*/ razao_social "Razão Social", codigo_cliente "Código", CGC "CGC" FROM VORTA_FIN.Cliente, vorta_ven.v_entidade e
WHERE razao_social like :wordsearch and cliente.id_entidade = e.id_entidade
)sql";

constexpr const char* kSqlPesquisaAgente = R"sql(
SELECT /*PRG #4050*/ R.razao_social "Razão Social", R.codigo_representante "Código" FROM VORTA_FIN.Representante R, vorta_ven.v_entidade e
WHERE R.razao_social like :wordsearch and r.id_entidade = e.id_entidade
)sql";

constexpr const char* kSqlPesquisaAgenteDoCliente = R"sql(
SELECT /*PRG #4050*/ R.razao_social "Razão Social", R.codigo_representante "Código" FROM VORTA_FIN.Representante R, vorta_ven.v_entidade e
WHERE R.razao_social like :wordsearch and r.id_entidade = e.id_entidade
AND EXISTS(SELECT codigo_representante FROM VORTA_FIN.Cliente_Representante
WHERE codigo_cliente = :cliente
AND R.codigo_representante = codigo_representante)
)sql";

constexpr const char* kSqlPesquisaEmitente = R"sql(
Select /*PRG #4050*/ Cliente.Razao_Social "Razão Social", Cliente.Codigo_Cliente "Código"
  FROM VORTA_FIN.Cliente, vorta_ven.v_entidade e
 WHERE Razao_Social like :wordsearch and cliente.id_entidade = e.id_entidade
)sql";

constexpr const char* kSqlPesquisaBanco = R"sql(
Select /*PRG #4050*/ Nome "Nome", codigo_banco "Código" FROM VORTA_FIN.Banco
WHERE nome like :wordsearch
)sql";

constexpr const char* kSqlPesquisaEmpresa = R"sql(
Select /*PRG #4050*/ razao_social "Empresa", codigo_empresa "Código" FROM VORTA_FIS.Empresa
WHERE razao_social like :wordsearch
  AND VORTA.PERMISSAO_EMPRESA(Empresa.Codigo_Empresa)=1
)sql";

constexpr const char* kSqlPesquisaEspecie = R"sql(
SELECT /*PRG #4050*/ descricao "Descrição", Codigo_especie "Código"
  FROM VORTA_FIN.ESPECIE_TITULO
  ORDER BY descricao
)sql";

constexpr const char* kSqlPesquisaIndice = R"sql(
SELECT /*PRG #4050*/ descricao "Descricao", codigo_indice "Código"
  FROM VORTA_FIN.Indice
)sql";

constexpr const char* kSqlPesquisaEspecieCobranca = R"sql(
SELECT /*PRG #4050*/ ID_ESPECIE_COBRANCA "Código", DESCRICAO "Descrição"
 FROM VORTA_FIN.ESPECIE_COBRANCA
 WHERE DESCRICAO like :wordsearch
)sql";

constexpr const char* kSqlPesquisaEmpenho = R"sql(
SELECT /*PRG #4050*/ E.DESCRICAO "Descrição", E.CODIGO_EMPENHO "Código"
  FROM VORTA_GER.Empenho E, VORTA_GER.grupo_empenho G
 WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
   AND G.TIPO IN ('R', 'I')
   AND E.ativo = 1
   AND E.tipo_empenho_financeiro = 1
   AND E.DESCRICAO like :wordsearch
 ORDER BY 2
)sql";

constexpr const char* kSqlPesquisaContaContabil = R"sql(
SELECT /*PRG #4050*/ E.DESCRICAO "Descrição", E.CODIGO_EMPENHO "Código"
  FROM VORTA_GER.Empenho E, VORTA_GER.grupo_empenho G, VORTA_FIS.CONTA_CONTABIL cc
 WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
   AND G.TIPO IN ('R', 'I')
   AND E.ativo = 1
   AND E.tipo_empenho_financeiro = 1
   AND E.DESCRICAO like :wordsearch
   AND cc.conta = E.CODIGO_EMPENHO
   AND (cc.codigo_empresa = :codigo_empresa
        OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM VORTA_FIS.FILIAL f
                                  WHERE f.codigo_empresa_filial = :codigo_empresa))
   AND vorta_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0
 ORDER BY 2
)sql";

constexpr const char* kSqlPesquisaObjetoCusto = R"sql(
 select /*PRG #4050*/ o.descricao "Descrição", o.codigo_objeto_custo "Código"  from   vorta_ger.objeto_custo o  where  o.ativo = 1  and o.descricao like :wordsearch
)sql";

constexpr const char* kSqlPesquisaObjetoDaConta = R"sql(
 select /*PRG #4050*/ o.descricao "Descrição", o.codigo_objeto_custo "Código"  from   vorta_ger.objeto_custo o  where  o.ativo = 1  and o.descricao like :wordsearch
   and o.codigo_objeto_custo in (select co.codigo_objeto_custo from vorta_fis.conta_contabil_objeto_custo co
                                  where co.codigo_conta_contabil = :codigo_conta_contabil)
)sql";

constexpr const char* kSqlPesquisaConta = R"sql(
SELECT /*PRG #6025*/ C.NUMERO_CONTA "Conta",      C.NOME "Nome", B.NOME "Banco", A.NOME "Agência",
       C.SEQUENCIAL_CONTA_CORRENTE "ID"
  FROM VORTA_FIN.CONTA_CORRENTE C, VORTA_FIN.AGENCIA A, VORTA_FIN.BANCO B
 WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA
   AND B.CODIGO_BANCO = A.CODIGO_BANCO
   AND A.CODIGO_BANCO = :CODIGO_BANCO
   AND C.NOME LIKE :wordsearch
   AND (:LOCAL = 0 OR C.CODIGO_EMPRESA = :EMPRESA_LOCAL
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA_LOCAL))
)sql";

constexpr const char* kSqlCnpjCliente = R"sql(
SELECT /*PRG #4050*/ CGC FROM VORTA_FIN.Cliente
WHERE Codigo_Cliente = :cliente
)sql";

constexpr const char* kSqlEmpenhoDaConta = R"sql(
SELECT /*PRG #4050*/ vorta_fis.pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) possui_filho,
       e.ativo, e.tipo_empenho_financeiro
  FROM VORTA_GER.EMPENHO e, VORTA_FIS.CONTA_CONTABIL c
 WHERE e.codigo_empenho = :codigo_empenho
   AND c.conta = e.codigo_empenho
   AND (c.codigo_empresa = :codigo_empresa
        OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM VORTA_FIS.FILIAL f
                                 WHERE f.codigo_empresa_filial = :codigo_empresa))
)sql";

constexpr const char* kSqlEmpenho = R"sql(
SELECT /*PRG #4050*/ ativo, tipo_empenho_financeiro FROM VORTA_GER.EMPENHO WHERE codigo_empenho = :codigo_empenho
)sql";

constexpr const char* kSqlObjetoAtivo = R"sql(
 select /*PRG #4050*/ ativo from vorta_ger.objeto_custo  where codigo_objeto_custo = :codigo_objeto_custo
)sql";

constexpr const char* kSqlEspecieCobranca = R"sql(
SELECT /*PRG #4050*/ tipo, codigo_banco, percentual_mora_diaria, multa 
  FROM VORTA_FIN.ESPECIE_COBRANCA
 WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
)sql";

constexpr const char* kSqlContaPadraoBanco = R"sql(
SELECT /*PRG #4050*/ C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA
  FROM VORTA_FIN.BANCO B, VORTA_FIN.CONTA_CORRENTE C
 WHERE B.CODIGO_BANCO = :CODIGO_BANCO
   AND C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE
   AND (:LOCAL = 0 OR C.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
)sql";

constexpr const char* kSqlContasComNumero = R"sql(
SELECT /*PRG #4050*/ COUNT(1) QTDE                , MAX(C.SEQUENCIAL_CONTA_CORRENTE) SEQUENCIAL_CONTA_CORRENTE,
       MAX(C.NOME) NOME
  FROM VORTA_FIN.CONTA_CORRENTE C, VORTA_FIN.AGENCIA A
 WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA
   AND A.CODIGO_BANCO = :CODIGO_BANCO
   AND C.NUMERO_CONTA IN (:CONTA)
   AND (:LOCAL = 0 OR C.CODIGO_EMPRESA = :EMPRESA_LOCAL
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA_LOCAL))
)sql";

constexpr const char* kSqlContaPorChave = R"sql(
SELECT /*PRG #4050*/ NUMERO_CONTA, NOME FROM VORTA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE
)sql";

// The account typed for the title, its bank's correspondent flag and the
// account it is linked to at the correspondent bank.
constexpr const char* kSqlContaDoBanco = R"sql(
SELECT /*PRG #4049*/ c.nome, c.sequencial_conta_corrente, c.numero_conta, a.codigo_banco,
       b.banco_correspondente correspondente, c.seq_conta_correspondente,
       c2.numero_conta nro_correspondente, a2.codigo_banco banco_correspondente, c2.nome nome_correspondente,
       c.codigo_empresa
  FROM VORTA_FIN.CONTA_CORRENTE c, VORTA_FIN.AGENCIA a, VORTA_FIN.BANCO b, VORTA_FIN.CONTA_CORRENTE c2,
       VORTA_FIN.AGENCIA a2
 WHERE c.sequencial_conta_corrente = :sequencial_conta_corrente
   AND a.sequencial_agencia = c.sequencial_agencia
   AND a.codigo_banco = :codigo_banco
   AND b.codigo_banco = a.codigo_banco
   AND c2.sequencial_conta_corrente (+) = c.seq_conta_correspondente
   AND a2.sequencial_agencia (+) = c2.sequencial_agencia
)sql";

constexpr const char* kSqlContaAtiva = R"sql(
Select /*PRG #4049*/ ativa from vorta_fin.conta_corrente  where sequencial_conta_corrente = :sequencial_conta_corrente
)sql";

constexpr const char* kSqlDadosConta = R"sql(
SELECT C.nome nome_conta, B.codigo_banco, B.nome nome_banco, A.numero_agencia codigo_agencia, A.nome nome_agencia
  FROM VORTA_FIN.CONTA_CORRENTE C, VORTA_FIN.AGENCIA A, VORTA_FIN.BANCO B
 WHERE C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE
   AND A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA
   AND B.CODIGO_BANCO = A.CODIGO_BANCO
)sql";

constexpr const char* kSqlCotacaoHoje = R"sql(
SELECT VORTA_FIN.VALOR_INDICE(:INDICE, :DATA) FROM DUAL
)sql";

constexpr const char* kSqlLucroPerda = R"sql(
SELECT /*PRG #4050*/ (VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(SEQUENCIAL_TITULO_RECEBER) * VORTA_FIN.VALOR_INDICE(:codigo_indice,DATA_VENCIMENTO)) VALOR_LUCRO_PERDA
  FROM VORTA_FIN.TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber
)sql";

constexpr const char* kSqlCifraMoeda = R"sql(
SELECT CIFRA FROM VORTA_FIN.INDICE WHERE CODIGO_INDICE = :CODIGO_MOEDA
)sql";

constexpr const char* kSqlCotacaoDia = R"sql(
SELECT /*PRG #4050*/ trunc(sysdate) || ' - R$ ' || TO_CHAR(vorta_fin.valor_indice(:codigo_indice,TRUNC(SYSDATE)),'FM9999D00000') Cotacao_Dia From dual
)sql";

Variant Valor(TQuery* q, const char* campo) { return q->FieldByName(campo)->Value(); }
void Define(TQuery* q, const char* campo, const Variant& v) {
  if (TField* f = q->FindField(campo)) f->SetValue(v);
}

// The configuration value as the calculations read it: upper-cased, empty
// when it cannot be read.
std::string Metodo(const char* coluna) {
  try {
    return UpperCase(Trim(ValorConfiguracao(coluna).AsString()));
  } catch (const Exception&) {
    return "";
  }
}

}  // namespace

bool TF_Titulo_Receber_Novo_Detalhe::Editando() const {
  TQuery* t = Titulo();
  return t && t->Editing();
}

void TF_Titulo_Receber_Novo_Detalhe::Pesquisa(
    TDBEdit* Campo, const std::string& Sql, int Coluna, bool Palavra,
    const std::vector<std::pair<std::string, Variant>>& Params) {
  FocaControle(Campo);
  const Variant v =
      Palavra ? PesquisaPalavra(Sql, Coluna, Params) : PesquisaLista(Sql, Coluna, Params);
  if (v.IsNull()) return;
  if (!Editando()) Titulo()->Edit();
  Campo->Field()->SetValue(v);
  if (Campo->OnExit) Campo->OnExit(Campo);
}

void TF_Titulo_Receber_Novo_Detalhe::LigaPesquisas() {
  b_cliente->OnClick = [this](TObject*) { Pesquisa(DBEdit_Cliente, kSqlPesquisaCliente, 2, true); };
  b_representante->OnClick = [this](TObject*) {
    if (ValorOuZero(ValorConfiguracao("FILTRA_AGENTE_TITULO_RECEBER")) == 1)
      Pesquisa(DBEdit_Representante, kSqlPesquisaAgenteDoCliente, 2, true,
               {{"cliente", Valor(Titulo(), "CODIGO_CLIENTE")}});
    else
      Pesquisa(DBEdit_Representante, kSqlPesquisaAgente, 2, true);
  };
  b_emitente->OnClick = [this](TObject*) {
    Pesquisa(DBEdit_Emitente, kSqlPesquisaEmitente, 2, true);
  };
  b_banco->OnClick = [this](TObject*) { Pesquisa(DBEdit_Banco, kSqlPesquisaBanco, 2, true); };
  b_empresa->OnClick = [this](TObject*) { Pesquisa(DBEdit30, kSqlPesquisaEmpresa, 2, true); };
  b_Local->OnClick = [this](TObject*) { Pesquisa(DBEdit11, kSqlPesquisaEmpresa, 2, true); };
  B_Especie->OnClick = [this](TObject*) {
    Pesquisa(DBEdit_Especie, kSqlPesquisaEspecie, 2, false);
  };
  b_indice->OnClick = [this](TObject*) { Pesquisa(DBEdit_Indice, kSqlPesquisaIndice, 2, false); };
  b_Especie_Cobranca->OnClick = [this](TObject*) {
    Pesquisa(DBEdit_EspecieCobranca, kSqlPesquisaEspecieCobranca, 1, true);
  };
  b_empenho->OnClick = [this](TObject*) {
    if (plano_contas_unificado == 1)
      Pesquisa(DBEdit_Empenho, kSqlPesquisaContaContabil, 2, true,
               {{"codigo_empresa", Valor(Titulo(), "CODIGO_EMPRESA")}});
    else
      Pesquisa(DBEdit_Empenho, kSqlPesquisaEmpenho, 2, true);
  };
  b_objeto_custo->OnClick = [this](TObject*) {
    if (plano_contas_unificado == 1) {
      verifica_conta_contabil(Valor(Titulo(), "CODIGO_EMPENHO"));
      if (!Q_ContaContabil->IsEmpty() &&
          ValorOuZero(Q_ContaContabil->FieldByName("possui_objeto_custo")->Value()) > 1) {
        Pesquisa(DBEdit15, kSqlPesquisaObjetoDaConta, 2, true,
                 {{"codigo_conta_contabil",
                   Q_ContaContabil->FieldByName("codigo_conta_contabil")->Value()}});
        return;
      }
    }
    Pesquisa(DBEdit15, kSqlPesquisaObjetoCusto, 2, true);
  };
  b_conta_corrente->OnClick = [this](TObject* s) { b_conta_correnteClick(s); };
}

// ---- exit checks ---------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_ClienteExit(TObject*) {
  if (!Editando() || DBEdit_Cliente->Field()->IsNull()) return;
  TQuery* t = Titulo();
  Define(t, "RAZAO_SOCIAL_CLIENTE",
         BuscaValorCampo("VORTA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE",
                         Valor(t, "CODIGO_CLIENTE")));
  const Variant id = BuscaValorCampo("VORTA_FIN.CLIENTE", "ID_ENTIDADE", "CODIGO_CLIENTE",
                                     Valor(t, "CODIGO_CLIENTE"));
  if (EntidadeAtiva(id) != 1)
    Recusa(
        "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
        mtError, DBEdit_Cliente);
  auto q = AbreQuery(kSqlCnpjCliente, {{"cliente", Valor(t, "CODIGO_CLIENTE")}});
  Label_CNPJ->Caption = q->IsEmpty() ? "" : q->Fields(0)->AsString();
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_RepresentanteExit(TObject*) {
  if (!Editando()) return;
  TQuery* t = Titulo();
  const Variant nome = BuscaValorCampo("VORTA_FIN.REPRESENTANTE", "RAZAO_SOCIAL",
                                       "CODIGO_REPRESENTANTE", Valor(t, "CODIGO_REPRESENTANTE"));
  Define(t, "RAZAO_SOCIAL_REPRESENTANTE", nome);
  if (nome.IsNull() || nome.AsString().empty()) return;
  if (EntidadeAtiva(BuscaValorCampo("VORTA_FIN.REPRESENTANTE", "ID_ENTIDADE",
                                    "CODIGO_REPRESENTANTE", Valor(t, "CODIGO_REPRESENTANTE"))) != 1)
    Recusa(
        "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
        mtError, DBEdit_Representante);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_EmitenteExit(TObject*) {
  if (!Editando()) return;
  TQuery* t = Titulo();
  const Variant nome = BuscaValorCampo("VORTA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE",
                                       Valor(t, "CODIGO_CLIENTE_EMITENTE"));
  Define(t, "EMITENTE", nome);
  if (nome.IsNull() || nome.AsString().empty()) return;
  if (EntidadeAtiva(BuscaValorCampo("VORTA_FIN.CLIENTE", "ID_ENTIDADE", "CODIGO_CLIENTE",
                                    Valor(t, "CODIGO_CLIENTE_EMITENTE"))) != 1)
    Recusa(
        "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
        mtError, DBEdit_Emitente);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_EmpenhoExit(TObject*) {
  if (!Editando() || DBEdit_Empenho->Field()->IsNull()) return;
  TQuery* t = Titulo();
  const Variant empenho = Valor(t, "CODIGO_EMPENHO");
  Define(t, "DESCRICAO_EMPENHO",
         BuscaValorCampo("VORTA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", empenho));
  if (plano_contas_unificado == 1) {
    verifica_conta_contabil(empenho);
    auto q = AbreQuery(kSqlEmpenhoDaConta, {{"codigo_empenho", empenho},
                                            {"codigo_empresa", Valor(t, "CODIGO_EMPRESA")}});
    const double filho = q->IsEmpty() ? 0 : ValorOuZero(q->FieldByName("possui_filho")->Value());
    const double ativo = q->IsEmpty() ? 0 : ValorOuZero(q->FieldByName("ativo")->Value());
    const double financeiro =
        q->IsEmpty() ? 0 : ValorOuZero(q->FieldByName("tipo_empenho_financeiro")->Value());
    if (filho == 1)
      Recusa("Não pode haver lançamentos para conta " + empenho.AsString() +
                 " porque ela não é do Ultimo Nível",
             mtWarning, DBEdit_Empenho);
    if (ativo == 0) Recusa("Conta Contábil Desativada!!", mtWarning, DBEdit_Empenho);
    if (financeiro == 0)
      Recusa("Conta Contábil não ativada para Financeiro!!", mtWarning, DBEdit_Empenho);
    return;
  }
  auto q = AbreQuery(kSqlEmpenho, {{"codigo_empenho", empenho}});
  if (q->IsEmpty() || ValorOuZero(q->FieldByName("ativo")->Value()) == 0)
    Recusa("Empenho Desativado!!", mtWarning, DBEdit_Empenho);
  if (ValorOuZero(q->FieldByName("tipo_empenho_financeiro")->Value()) == 0)
    Recusa("Empenho não ativado para Financeiro!!", mtWarning, DBEdit_Empenho);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit15Exit(TObject*) {
  if (!Editando() || DBEdit15->Field()->IsNull()) return;
  TQuery* t = Titulo();
  Define(t, "DESCRICAO_OBJETO_CUSTO",
         BuscaValorCampo("VORTA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO",
                         Valor(t, "CODIGO_OBJETO_CUSTO")));
  auto q = AbreQuery(kSqlObjetoAtivo, {{"codigo_objeto_custo", Valor(t, "CODIGO_OBJETO_CUSTO")}});
  if (q->IsEmpty() || ValorOuZero(q->Fields(0)->Value()) == 0)
    Recusa("Objeto de Custo Desativado!!", mtWarning, DBEdit15);
}

void TF_Titulo_Receber_Novo_Detalhe::AbreParametro(const Variant& Empresa) {
  Q_Parametro->Close();
  Q_Parametro->ParamByName("codigo_empresa").SetValue(Empresa);
  Q_Parametro->Open();
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit30Exit(TObject*) {
  TQuery* t = Titulo();
  if (!t || !t->Active()) return;
  if (Editando())
    Define(t, "RAZAO_SOCIAL_EMPRESA",
           BuscaValorCampo("VORTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA",
                           Valor(t, "CODIGO_EMPRESA")));
  AbreParametro(Valor(t, "CODIGO_EMPRESA"));
  const bool obrigatorio =
      !Q_Parametro->IsEmpty() &&
      ValorOuZero(Q_Parametro->FieldByName("OBRIGATORIO_OBJETO_CUSTO")->Value()) == 1;
  if (obrigatorio)
    for (TControl* c :
         {static_cast<TControl*>(DBEdit15), static_cast<TControl*>(b_objeto_custo),
          static_cast<TControl*>(DBText_ObjetoCusto), static_cast<TControl*>(lblObjetoCusto)})
      c->SetVisible(true);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit11Exit(TObject*) {
  TQuery* t = Titulo();
  if (!t || !Editando()) return;
  Define(t, "RAZAO_SOCIAL_EMPRESA_ORIGEM",
         BuscaValorCampo("VORTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA",
                         Valor(t, "CODIGO_EMPRESA_LOCAL")));
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_EspecieExit(TObject*) {
  if (!Editando()) return;
  TQuery* t = Titulo();
  Define(t, "DESCRICAO_ESPECIE_TITULO",
         BuscaValorCampo("VORTA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE",
                         Valor(t, "CODIGO_ESPECIE")));
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_BancoEnter(TObject*) {
  OldCodBanco = Variant(ValorOuZero(Valor(Titulo(), "CODIGO_BANCO")));
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_BancoExit(TObject*) {
  TQuery* t = Titulo();
  if (!t || !t->Active()) return;
  NewCodBanco = Variant(ValorOuZero(Valor(t, "CODIGO_BANCO")));
  if (!Editando() || t->FieldByName("CODIGO_BANCO")->IsNull()) return;
  Define(t, "NOME_BANCO",
         BuscaValorCampo("VORTA_FIN.BANCO", "NOME", "CODIGO_BANCO", Valor(t, "CODIGO_BANCO")));
  if (ValorOuZero(ValorConfiguracao("conta_corrente_titulo_receber")) != 1 ||
      NewCodBanco.AsFloat() == ValorOuZero(OldCodBanco))
    return;
  auto q = AbreQuery(kSqlContaPadraoBanco, {{"CODIGO_BANCO", Valor(t, "CODIGO_BANCO")},
                                            {"LOCAL", Variant(nUtilizaEmpresaLocal)},
                                            {"CODIGO_EMPRESA", Valor(t, "CODIGO_EMPRESA")}});
  if (!q->IsEmpty() && !q->FieldByName("NUMERO_CONTA")->IsNull()) {
    Define(t, "SEQUENCIAL_CONTA_CORRENTE", q->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value());
    Define(t, "NUMERO_CONTA", q->FieldByName("NUMERO_CONTA")->Value());
  }
}

Variant TF_Titulo_Receber_Novo_Detalhe::pesquisaContaCorrente(int colunaRetorno) {
  TQuery* t = Titulo();
  return PesquisaPalavra(kSqlPesquisaConta, colunaRetorno,
                         {{"CODIGO_BANCO", Valor(t, "CODIGO_BANCO")},
                          {"LOCAL", Variant(nUtilizaEmpresaLocal)},
                          {"EMPRESA_LOCAL", Valor(t, "CODIGO_EMPRESA_LOCAL")}});
}

void TF_Titulo_Receber_Novo_Detalhe::LimpaContaCorrente() {
  TQuery* t = Titulo();
  Define(t, "SEQUENCIAL_CONTA_CORRENTE", Variant());
  Define(t, "NUMERO_CONTA", Variant());
  Define(t, "NOME_CONTA_CORRENTE", Variant());
}

void TF_Titulo_Receber_Novo_Detalhe::b_conta_correnteClick(TObject*) {
  FocaControle(DBEdit_Conta);
  const Variant chave = pesquisaContaCorrente(5);
  PesquisarConta = false;
  if (chave.IsNull()) return;
  TQuery* t = Titulo();
  if (!Editando()) t->Edit();
  Define(t, "SEQUENCIAL_CONTA_CORRENTE", chave);
  auto q = AbreQuery(kSqlContaPorChave, {{"SEQUENCIAL_CONTA_CORRENTE", chave}});
  if (!q->IsEmpty()) {
    Define(t, "NUMERO_CONTA", q->FieldByName("NUMERO_CONTA")->Value());
    Define(t, "NOME_CONTA_CORRENTE", q->FieldByName("NOME")->Value());
  }
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_ContaExit(TObject*) {
  if (!PesquisarConta) return;
  PesquisarConta = false;
  TQuery* t = Titulo();
  try {
    if (t->FieldByName("NUMERO_CONTA")->AsString().empty()) {
      Define(t, "SEQUENCIAL_CONTA_CORRENTE", Variant());
      Define(t, "NOME_CONTA_CORRENTE", Variant());
      return;
    }
    auto q = AbreQuery(kSqlContasComNumero, {{"CODIGO_BANCO", Valor(t, "CODIGO_BANCO")},
                                             {"CONTA", Valor(t, "NUMERO_CONTA")},
                                             {"LOCAL", Variant(nUtilizaEmpresaLocal)},
                                             {"EMPRESA_LOCAL", Valor(t, "CODIGO_EMPRESA_LOCAL")}});
    if (ValorOuZero(q->FieldByName("QTDE")->Value()) < 2) {
      Define(t, "SEQUENCIAL_CONTA_CORRENTE", q->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value());
      Define(t, "NOME_CONTA_CORRENTE", q->FieldByName("NOME")->Value());
      return;
    }
    MessageDlg(
        "Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na pesquisa a seguir!",
        mtWarning, {mbOK});
    const Variant chave = pesquisaContaCorrente(5);
    Define(t, "SEQUENCIAL_CONTA_CORRENTE", chave);
    if (chave.IsNull()) {
      Define(t, "NUMERO_CONTA", Variant());
      Define(t, "NOME_CONTA_CORRENTE", Variant());
    } else {
      BuscarDadosConta(chave);
    }
  } catch (const Exception&) {
    LimpaContaCorrente();
  }
}

bool TF_Titulo_Receber_Novo_Detalhe::BuscarDadosConta(const Variant& sequencial_conta_corrente) {
  auto q = AbreQuery(kSqlDadosConta, {{"SEQUENCIAL_CONTA_CORRENTE", sequencial_conta_corrente}});
  if (q->IsEmpty()) return false;
  Define(Titulo(), "NOME_CONTA_CORRENTE", q->FieldByName("nome_conta")->Value());
  return true;
}

void TF_Titulo_Receber_Novo_Detalhe::ValidaContaCorrente() {
  TQuery* t = Titulo();
  new_banco = Valor(t, "CODIGO_BANCO");
  new_conta = Valor(t, "SEQUENCIAL_CONTA_CORRENTE");
  auto difere = [](const Variant& a, const Variant& b) { return ValorOuZero(a) != ValorOuZero(b); };
  if (t->FieldByName("DATA_BAIXA")->IsNull()) {
    if (!t->FieldByName("NUMERO_CONTA")->IsNull() &&
        (difere(new_conta, old_conta) || difere(new_banco, old_banco))) {
      auto c = AbreQuery(kSqlContaDoBanco,
                         {{"sequencial_conta_corrente", new_conta}, {"codigo_banco", new_banco}});
      auto recusa = [&](const std::string& mensagem) {
        PesquisarConta = true;
        Define(t, "SEQUENCIAL_CONTA_CORRENTE", Variant());
        Define(t, "NOME_CONTA_CORRENTE", Variant());
        Recusa(mensagem, mtError, DBEdit_Conta);
      };
      if (c->IsEmpty()) recusa("Conta corrente inválida ou não pertence ao banco informado!");
      if (nUtilizaEmpresaLocal == 1 &&
          difere(Valor(c.get(), "codigo_empresa"), Valor(t, "CODIGO_EMPRESA_LOCAL")))
        recusa("A Conta Corrente informada pertence a outra empresa. Por favor verifique!");
      Define(t, "NOME_CONTA_CORRENTE", Valor(c.get(), "nome"));
      if (ValorOuZero(Valor(c.get(), "correspondente")) != 1 ||
          ValorOuZero(Valor(c.get(), "seq_conta_correspondente")) == 0) {
        Define(t, "SEQ_CONTA_CORRESPONDENTE", Variant());
        Define(t, "BANCO_CORRESPONDENTE", Variant());
      } else {
        // The title moves to the linked account; the typed one becomes the
        // correspondent.
        const Variant bancoDigitado = new_banco, contaDigitada = new_conta;
        const Variant numeroDigitado = Valor(t, "NUMERO_CONTA"),
                      nomeDigitado = Valor(c.get(), "nome");
        Define(t, "SEQUENCIAL_CONTA_CORRENTE", Valor(c.get(), "seq_conta_correspondente"));
        Define(t, "CODIGO_BANCO", Valor(c.get(), "banco_correspondente"));
        Define(t, "NUMERO_CONTA", Valor(c.get(), "nro_correspondente"));
        Define(t, "NOME_CONTA_CORRENTE", Valor(c.get(), "nome_correspondente"));
        Define(t, "NOME_BANCO_CORRESPONDENTE",
               BuscaValorCampo("VORTA_FIN.BANCO", "NOME", "CODIGO_BANCO", bancoDigitado));
        Define(t, "NOME_CONTA_CORRES", nomeDigitado);
        Define(t, "SEQ_CONTA_CORRESPONDENTE", contaDigitada);
        Define(t, "BANCO_CORRESPONDENTE", bancoDigitado);
        Define(t, "NUMERO_CONTA_CORRES", numeroDigitado);
      }
    } else if (difere(new_conta, old_conta) && !t->FieldByName("BANCO_CORRESPONDENTE")->IsNull()) {
      // An inactive account is refused; the test reads the flag the right
      // way round, so that an active account passes.
      auto q = AbreQuery(kSqlContaAtiva, {{"sequencial_conta_corrente", new_conta}});
      if (!q->IsEmpty() && q->Fields(0)->AsString() != "S") {
        PesquisarConta = true;
        Define(t, "SEQUENCIAL_CONTA_CORRENTE", Variant());
        Recusa("Número da conta inválido! Verifique!", mtWarning, DBEdit_Conta);
      }
    }
    if (t->FieldByName("NUMERO_CONTA")->IsNull()) {
      for (const char* campo :
           {"SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA_CORRENTE", "NOME_BANCO_CORRESPONDENTE",
            "NOME_CONTA_CORRES", "SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE",
            "NUMERO_CONTA_CORRES"})
        Define(t, campo, Variant());
    }
  }
  old_banco = Valor(t, "CODIGO_BANCO");
  old_conta = Valor(t, "SEQUENCIAL_CONTA_CORRENTE");
}

void TF_Titulo_Receber_Novo_Detalhe::verifica_conta_contabil(const Variant& codigo_empenho) {
  TQuery* t = Titulo();
  Q_ContaContabil->Close();
  Q_ContaContabil->ParamByName("codigo_empenho").SetValue(codigo_empenho);
  Q_ContaContabil->ParamByName("codigo_empresa").SetValue(Valor(t, "CODIGO_EMPRESA"));
  Q_ContaContabil->Open();
  if (!Editando()) t->Edit();
  const bool vazio = Q_ContaContabil->IsEmpty();
  const double centro =
      vazio ? 0 : ValorOuZero(Q_ContaContabil->FieldByName("possui_centro_custo")->Value());
  const double objetos =
      vazio ? 0 : ValorOuZero(Q_ContaContabil->FieldByName("possui_objeto_custo")->Value());
  if (centro == 1 && objetos == 1) {
    Define(t, "CODIGO_OBJETO_CUSTO", Q_ContaContabil->FieldByName("codigo_objeto_custo")->Value());
    Define(t, "DESCRICAO_OBJETO_CUSTO", Q_ContaContabil->FieldByName("descricao")->Value());
    b_objeto_custo->SetEnabled(false);
    HabilitaCampo(DBEdit15, false);
  } else if (centro != 0) {
    b_objeto_custo->SetEnabled(true);
    HabilitaCampo(DBEdit15, true);
  } else {
    Define(t, "CODIGO_OBJETO_CUSTO", Variant());
    Define(t, "DESCRICAO_OBJETO_CUSTO", Variant());
    b_objeto_custo->SetEnabled(false);
    HabilitaCampo(DBEdit15, false);
  }
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_VencimentoOriginalExit(TObject*) {
  TQuery* t = Titulo();
  if (t->State() != dsInsert && gerou_parcela != 1) return;
  Define(t, "DATA_VENCIMENTO", Valor(t, "DATA_VENCIMENTO_ORIGINAL"));
  DBEdit_Vencimento->SetEnabled(false);
  FocaControle(DBEdit_Indice);
}

void TF_Titulo_Receber_Novo_Detalhe::TravaDataDesconto() {
  if (!DBEdit_Desconto->Enabled()) return;
  if (ValorOuZero(Valor(Titulo(), "DESCONTO")) != 0) return;
  Define(Titulo(), "DATA_DESCONTO", Variant());
  HabilitaCampo(DBEdit_DataDesconto, false);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_DescontoEnter(TObject*) {
  HabilitaCampo(DBEdit_DataDesconto, true);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_DescontoExit(TObject*) {
  if (Editando() && Titulo()->FieldByName("DESCONTO")->IsNull())
    Define(Titulo(), "DESCONTO", Variant(0));
  TravaDataDesconto();
}

double TF_Titulo_Receber_Novo_Detalhe::CotacaoIndiceHoje(const Variant& Indice) {
  auto q = AbreQuery(kSqlCotacaoHoje,
                     {{"INDICE", Indice}, {"DATA", Variant(DateOf(DataHoraServidor()))}});
  return ValorOuZero(q->Fields(0)->Value());
}

std::string TF_Titulo_Receber_Novo_Detalhe::CifraMoeda(const Variant& Indice) {
  auto q = AbreQuery(kSqlCifraMoeda, {{"CODIGO_MOEDA", Indice}});
  return q->IsEmpty() ? std::string() : q->Fields(0)->AsString();
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_ValorExit(TObject*) {
  TQuery* t = Titulo();
  if (!Editando()) return;
  const double valor = ValorOuZero(Valor(t, "VALOR"));
  if (t->State() == dsInsert) {
    // The exchange and the day's quotation of the title's currency, as the
    // history's panels show them.
    Q_Cotacao->Close();
    Q_Cotacao->Open();
    const double cotacao = CotacaoIndiceHoje(Valor(t, "CODIGO_INDICE"));
    if (ValorOuZero(Valor(t, "CODIGO_INDICE")) != 1) {
      Define(t, "VALOR_ABERTO", Variant(valor * cotacao));
      Define(t, "VALOR_TOTAL_CONVERTIDO", Variant(valor));
    }
    Define(t, "VALOR_CONVERTIDO", Variant(valor * cotacao));
    Define(t, "VALOR_ATUALIZADO", Variant(valor * cotacao));
    Define(t, "VALOR_CAMBIO", Q_Cotacao->FieldByName("VALOR_CAMBIO")->Value());
    Define(t, "COTACAO_HOJE", Q_Cotacao->FieldByName("COTACAO_HOJE")->Value());
  }
  if (DifereDaMoedaNacional()) {
    ExibePainelMoeda(true);
    pnlMoedaEstrangeira->Caption = CifraMoeda(Valor(t, "CODIGO_INDICE"));
  } else {
    ExibePainelMoeda(false);
  }
  if (RuzaviDBRadioGroup1->ItemIndex() != 0) return;
  if (mora != 0) {
    Define(t, "MORA_DIARIA",
           Variant(Metodo("CALCULO_MORA") == "METODO_C" ? mora : valor * mora / 100));
    DBEdit_Mora->SetEnabled(false);
  } else {
    DBEdit_Mora->SetEnabled(true);
  }
  if (multa != 0) {
    Define(t, "MULTA",
           Variant(Metodo("CALCULO_MULTA") == "METODO_C" ? valor * multa / 100 : multa));
    DBEdit_Multa->SetEnabled(false);
  } else {
    DBEdit_Multa->SetEnabled(true);
  }
}

bool TF_Titulo_Receber_Novo_Detalhe::DifereDaMoedaNacional() const {
  return ValorOuZero(Titulo()->FieldByName("CODIGO_INDICE")->Value()) !=
         ValorOuZero(ValorConfiguracao("MOEDA_NACIONAL"));
}

bool TF_Titulo_Receber_Novo_Detalhe::MoedaEstrangeira() const {
  return !Titulo()->FieldByName("CODIGO_INDICE")->IsNull() && DifereDaMoedaNacional();
}

void TF_Titulo_Receber_Novo_Detalhe::ExibeMoedaTitulo(bool CotacaoDia) {
  DBText_CifraNacional->SetVisible(DifereDaMoedaNacional());
  if (!CotacaoDia) return;
  const bool estrangeira = MoedaEstrangeira();
  lblCotacaoDia->SetVisible(estrangeira);
  DBText_CotacaoDia->SetVisible(estrangeira);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_IndiceExit(TObject*) {
  TQuery* t = Titulo();
  DBText_CifraNacional->SetVisible(DifereDaMoedaNacional());
  if (!Editando()) return;
  Define(
      t, "DESCRICAO_INDICE",
      BuscaValorCampo("VORTA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", Valor(t, "CODIGO_INDICE")));
  const double nacional = ValorOuZero(ValorConfiguracao("MOEDA_NACIONAL"));
  if (!t->FieldByName("CODIGO_INDICE")->IsNull() &&
      ValorOuZero(Valor(t, "CODIGO_INDICE")) != nacional) {
    auto q = AbreQuery(kSqlCotacaoDia, {{"codigo_indice", Valor(t, "CODIGO_INDICE")}});
    Define(t, "COTACAO_DIA", q->Fields(0)->Value());
  }
  ExibeMoedaTitulo(true);
  // The amounts follow the value's format, the currency's.
  const std::string formato = t->FieldByName("VALOR")->DisplayFormat;
  for (const char* campo :
       {"MULTA", "VALOR_ATUALIZADO", "VALOR_CONVERTIDO", "VALOR_ABERTO", "DESPESAS", "ABATIMENTO"})
    if (TField* f = t->FindField(campo)) f->DisplayFormat = formato;
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_IndiceLucroPerdaExit(TObject*) {
  TQuery* t = Titulo();
  if (!Editando()) return;
  auto q = AbreQuery(kSqlLucroPerda, {{"codigo_indice", Valor(t, "CODIGO_INDICE_LUCRO_PERDA")},
                                      {"sequencial_titulo_receber", Valor(t, "CHAVE")}});
  if (!q->IsEmpty()) Define(t, "VALOR_LUCRO_PERDA", q->Fields(0)->Value());
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_EspecieCobrancaExit(TObject*) {
  TQuery* t = Titulo();
  if (!Editando()) return;
  Define(t, "DESCRICAO_ESPECIE_COBRANCA",
         t->FieldByName("ID_ESPECIE_COBRANCA")->IsNull()
             ? Variant("< Todos >")
             : BuscaValorCampo("VORTA_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA",
                               Valor(t, "ID_ESPECIE_COBRANCA")));
  auto libera = [this] {
    DBEdit_Banco->SetEnabled(true);
    b_banco->SetEnabled(true);
    DBEdit_Mora->SetEnabled(true);
    DBEdit_Multa->SetEnabled(true);
  };
  if (RuzaviDBRadioGroup1->ItemIndex() != 0) {
    libera();
  } else {
    auto q =
        AbreQuery(kSqlEspecieCobranca, {{"ID_ESPECIE_COBRANCA", Valor(t, "ID_ESPECIE_COBRANCA")}});
    LimpaContaCorrente();
    if (q->IsEmpty() || q->FieldByName("tipo")->AsString() != "CO") {
      libera();
      mora = multa = 0;
    } else {
      Define(t, "CODIGO_BANCO", q->FieldByName("codigo_banco")->Value());
      DBEdit_BancoExit(nullptr);
      DBEdit_BancoEnter(nullptr);
      DBEdit_Banco->SetEnabled(false);
      b_banco->SetEnabled(false);
      mora = ValorOuZero(q->FieldByName("percentual_mora_diaria")->Value());
      multa = ValorOuZero(q->FieldByName("multa")->Value());
    }
  }
  PageControl1Change(nullptr);
}

}  // namespace vorta
