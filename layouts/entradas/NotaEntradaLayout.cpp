#include "layouts/entradas/NotaEntradaLayout.h"

#include <algorithm>
#include <cctype>

#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/EntregaImpressao.h"
#include "layouts/NumeracaoNota.h"
#include "layouts/notas_saida/ImpressaoNotaSaida.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/report/Extenso.h"

namespace vorta {

namespace {

inline constexpr const char* kSqlEmpresaNotaEntrada = R"sql(
 SELECT codigo_empresa
   FROM vorta_mat.nota_entrada
  WHERE sequencial_nota_entrada = :nota_entrada
)sql";

// The form's tag goes after UPDATE. The block commits nothing itself: the
// mark is committed once the run is laid out (EntregaNotaEntrada), and a
// caller's pending work is not committed behind its back.
inline constexpr const char* kSqlMarcaNotaEntradaImpressa = R"sql(
BEGIN
 UPDATE {ETIQUETA}VORTA_MAT.NOTA_ENTRADA 
    SET USO_INTERNO = 'I' 
  WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA; 
END; 
)sql";

// The header of the single-page forms; the party's join follows it.
inline constexpr const char* kSqlCabecalhoNotaEntrada = R"sql(
SELECT NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA,
       NOTA_ENTRADA.CODIGO_FORNECEDOR, NOTA_ENTRADA.CODIGO_EMPRESA, NOTA_ENTRADA.ESPECIE,
       NOTA_ENTRADA.SERIE,
       TO_CHAR(NOTA_ENTRADA.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO,
       TO_CHAR(NOTA_ENTRADA.DATA_ENTRADA, 'DD/MM/YYYY') DATA_ENTRADA,
       NOTA_ENTRADA.TOTAL_PRODUTOS, NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.FRETE,
       NOTA_ENTRADA.DESCONTOS DESCONTO, NOTA_ENTRADA.DESPESAS_ACESSORIAS, NOTA_ENTRADA.OBSERVACOES,
       NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.PESO_BRUTO, NOTA_ENTRADA.PESO_LIQUIDO,
       NOTA_ENTRADA.USO_INTERNO,
       E.TIPO_ENTIDADE TIPO_PESSOA, E.ID_ENTIDADE, E.REGIME_ESPECIAL,
       TO_CHAR(E.CODIGO_ENTIDADE, '00000000') ||' - '|| E.NOME RAZAO_SOCIAL_FORNECEDOR,
       TRANSLATE(E.CPF_CNPJ,'0123456789.-/','0123456789') CGC_FORNECEDOR,
       NVL(PR.INSCRICAO_PRODUTOR, E.RG_INSCRICAO) IE_FORNECEDOR,
       NVL(PR.DESCRICAO, E.ENDERECO || ' ' || E.NUMERO) ENDERECO_FORNECEDOR,
       NVL(PR.BAIRRO, E.BAIRRO) BAIRRO_FORNECEDOR,
       NVL(PR.CEP, E.CEP) CEP_FORNECEDOR,
       NVL(C.DESCRICAO, E.CIDADE) CIDADE_FORNECEDOR,
       NVL(C.UF, E.UF) UF_FORNECEDOR,
       E.FONE FONE_FORNECEDOR,
       EMPRESA.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,
       SUBSTR(CATEGORIA_NOTA_ENTRADA.DESCRICAO, 1, 40) NOME_CATEGORIA,
       CATEGORIA_NOTA_ENTRADA.FRETE EH_FRETE,
       DECODE(NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O Mesmo',
              TRANSPORTADORA.RAZAO_SOCIAL) RAZAO_SOCIAL_TRANSPORTADORA,
       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,
       TRANSPORTADORA.INSCRICAO_ESTADUAL IE_TRANSPORTADORA,
       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,
       TRANSPORTADORA.UF UF_TRANSPORTADORA,
       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,
       (SELECT SUM(ITEM_ENTRADA.QUANTIDADE_UND) FROM VORTA_MAT.ITEM_ENTRADA
         WHERE ITEM_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) QUANTIDADE_VOLUMES,
       NVL(TRANSPORTADORA.PLACA_VEICULO, NVL(NOTA_ENTRADA.PLACA_VEICULO, 'DVS')) PLACA_CAMINHAO,
       DECODE(TRANSPORTADORA.RAZAO_SOCIAL, 'PROPRIO', 1, 2) TIPO_FRETE,
       VORTA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,
       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,
       VORTA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_CALCULO_ICMS,
       VORTA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_ICMS,
       VORTA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_IPI
)sql";

inline constexpr const char* kSqlHoraEntrada = R"sql(
       , TO_CHAR(SYSDATE,'HH24:MI:SS') HORA_ENTRADA
)sql";

inline constexpr const char* kSqlCabecalhoFornecedor = R"sql(
  FROM VORTA_MAT.NOTA_ENTRADA, VORTA_FIS.EMPRESA, VORTA_MAT.CATEGORIA_NOTA_ENTRADA,
       VORTA_MAT.FORNECEDOR F, VORTA_VEN.ENTIDADE E, VORTA_PEC.PROPRIEDADE_RURAL PR,
       VORTA_FIN.CEP, VORTA_FIN.CIDADE C, VORTA_VEN.TRANSPORTADORA, VORTA_MAT.NATUREZA_OPERACAO
 WHERE NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NOTA_ENTRADA.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR
   AND F.ID_ENTIDADE = E.ID_ENTIDADE
)sql";

inline constexpr const char* kSqlCabecalhoCliente = R"sql(
  FROM VORTA_MAT.NOTA_ENTRADA, VORTA_FIS.EMPRESA, VORTA_MAT.CATEGORIA_NOTA_ENTRADA,
       VORTA_FIN.CLIENTE CL, VORTA_VEN.ENTIDADE E, VORTA_PEC.PROPRIEDADE_RURAL PR,
       VORTA_FIN.CEP, VORTA_FIN.CIDADE C, VORTA_VEN.TRANSPORTADORA, VORTA_MAT.NATUREZA_OPERACAO
 WHERE NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NOTA_ENTRADA.CODIGO_CLIENTE = CL.CODIGO_CLIENTE
   AND CL.ID_ENTIDADE = E.ID_ENTIDADE
)sql";

inline constexpr const char* kSqlCabecalhoJuncoes = R"sql(
   AND EMPRESA.CODIGO_EMPRESA = NOTA_ENTRADA.CODIGO_EMPRESA
   AND CATEGORIA_NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA
   AND PR.ID_PROPRIEDADE_RURAL (+) = NOTA_ENTRADA.ID_PROPRIEDADE_RURAL
   AND CEP.CEP (+) = PR.CEP
   AND C.ID_CIDADE (+) = CEP.CODIGO_CIDADE
   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA
   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO (+) = VORTA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)
)sql";

// The company's next free note number: among its notes of the parameters'
// species and series when it numbers them itself, else among its "NF" notes;
// notes of origin 'D' left out. A company without parameters has none.
inline constexpr const char* kSqlProximaNotaEntrada = R"sql(
SELECT DECODE(p.controla_numeracao_nota, 1, b_nota_entrada, a_nota_entrada ) nota_entrada,
       DECODE(p.controla_numeracao_nota, 1, b_data, a_data) ultima_data_faturamento
  FROM (SELECT NVL(MAX(n.nota_entrada), 0) + 1 a_nota_entrada,
               NVL(MAX(n.data_emissao), TRUNC(SYSDATE)) a_data
          FROM vorta_mat.nota_entrada n
         WHERE n.codigo_empresa = :empresa
           AND n.especie = 'NF'
           AND NVL(n.origem, ' ') <> 'D') a,
       (SELECT NVL(MAX(n.nota_entrada), 0) + 1 b_nota_entrada,
               NVL(MAX(n.data_emissao), TRUNC(SYSDATE)) b_data
          FROM vorta_mat.nota_entrada n, vorta_ven.parametros pp
         WHERE pp.codigo_empresa = :empresa
           AND n.codigo_empresa = pp.codigo_empresa
           AND n.especie = pp.especie
           AND n.serie = pp.serie
           AND NVL(n.origem, ' ') <> 'D') b,
       vorta_ven.parametros p
 WHERE p.codigo_empresa = :empresa
)sql";

inline constexpr const char* kSqlParametrosEmpresa = R"sql(
SELECT * FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

inline constexpr const char* kSqlNumeraNotaEntrada = R"sql(
BEGIN
 UPDATE {ETIQUETA}VORTA_MAT.NOTA_SAIDA_SEQUENCIA
    SET SEQUENCIA_NOTA = :nota
  WHERE CODIGO_EMPRESA = :empresa;
 UPDATE VORTA_MAT.NOTA_ENTRADA
    SET USO_INTERNO = 'I',
        NOTA_ENTRADA = :nota,
        ID_PROPRIEDADE_RURAL = DECODE(:propriedade, 0, ID_PROPRIEDADE_RURAL, :propriedade)
  WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada;
 UPDATE VORTA_MAT.CONTA_CORRENTE_ESTOQUE
    SET DOCUMENTO = :documento
  WHERE SEQUENCIAL_MATERIAL IN (SELECT ITEM_ENTRADA.SEQUENCIAL_MATERIAL
                                  FROM VORTA_MAT.ITEM_ENTRADA
                                 WHERE ITEM_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada);
END;
)sql";

inline constexpr const char* kSqlClienteTransportadoraNota = R"sql(
SELECT CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA
  FROM VORTA_MAT.NOTA_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

inline constexpr const char* kSqlItensProdutoNotaEntrada = R"sql(
SELECT I.QUANTIDADE_UND, I.UNIDADE_ENTRADA, I.VALOR_UNITARIO_ITEM VALOR_UNITARIO, I.VALOR_TOTAL,
       I.CODIGO_MATERIAL, M.TIPO_MATERIAL, {DESCRICAO} DESCRICAO, C.CODIGO_NCM,
       C.CODIGO_CLASSIFICACAO, I.CODIGO_SITUACAO_TRIBUTARIA, 0 DESCONTO, I.ICMS ALIQUOTA_ICMS
  FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.MATERIAL M, VORTA_VEN.PRODUTO P,
       VORTA_FIS.CLASSIFICACAO_FISCAL C
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND P.CODIGO_MATERIAL (+) = M.CODIGO_MATERIAL
   AND C.ID_CLASSIFICACAO_FISCAL (+) = P.ID_CLASSIFICACAO_FISCAL{CONDICAO}
 ORDER BY M.NOME
)sql";

inline constexpr const char* kSqlTitulosNotaEntrada = R"sql(
SELECT TITULO_PAGAR.NUMERO_TITULO,
       TO_CHAR(TITULO_PAGAR.DATA_VENCIMENTO, 'DD/MM/YYYY') DATA_VENCIMENTO,
       TITULO_PAGAR.VALOR
  FROM VORTA_FIN.TITULO_PAGAR, VORTA_FIN.ESPECIE_TITULO
 WHERE TITULO_PAGAR.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND ESPECIE_TITULO.SEQUENCIAL_ESPECIE_TITULO = TITULO_PAGAR.SEQUENCIAL_ESPECIE_TITULO
   AND ESPECIE_TITULO.CODIGO_ESPECIE = 'TIT'
)sql";

inline constexpr const char* kSqlItensNotaEntrada = R"sql(
SELECT I.QUANTIDADE_UND, I.UNIDADE_ENTRADA, I.VALOR_UNITARIO_ITEM VALOR_UNITARIO, I.VALOR_TOTAL,
       I.CODIGO_MATERIAL, DECODE(I.DETALHES,NULL,M.NOME,I.DETALHES) DESCRICAO, CODIGO_NCM,
       I.CODIGO_SITUACAO_TRIBUTARIA, 0 DESCONTO, I.ICMS ALIQUOTA_ICMS
)sql";

inline constexpr const char* kSqlItensClassificacao = R"sql(
       , C.CODIGO_CLASSIFICACAO
)sql";

inline constexpr const char* kSqlItensNotaEntradaOrigem = R"sql(
  FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.MATERIAL M, VORTA_FIS.CLASSIFICACAO_FISCAL C
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND C.ID_CLASSIFICACAO_FISCAL (+) = M.ID_CLASSIFICACAO_FISCAL
 ORDER BY M.NOME
)sql";

std::string Alinhada(double Valor) { return AlinhaDireita(MoedaNotaEntrada(Valor), 10); }

class Impressao {
 public:
  Impressao(TRDprint& rd, const TFolhaNotaEntrada& folha, TQuery& cabecalho)
      : rd_(rd), folha_(folha), q_(cabecalho) {}

  std::string Texto(const char* coluna) const { return q_.FieldByName(coluna)->AsString(); }
  double Valor(const char* coluna) const { return q_.FieldByName(coluna)->AsFloat(); }
  void Imp(const LugarCampo& l, const std::string& texto) const {
    if (l.Existe()) rd_.Imp(l.Linha, l.Coluna, texto);
  }
  void Numero(const LugarCampo& l) const {
    if (l.Existe())
      rd_.ImpF(l.Linha, l.Coluna, FormatFloat("000000", Numero_), folha_.EstiloNumero);
  }
  // The number the form shows.
  double Numero_ = 0;
  bool ImprimeXx = true;

  void Cabecalho() const {
    const TFolhaNotaEntrada& f = folha_;
    if (ImprimeXx) Imp(f.Xx, "XX");
    Numero(f.Numero);
    std::vector<CampoLinha> campos = {
        {f.Operacao, Copy(Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 40)},
        {f.CodigoOperacao, Texto("CODIGO_NATUREZA_OPERACAO")},
        {f.Nome, Texto("RAZAO_SOCIAL_FORNECEDOR")},
        {f.Documento, DocumentoNotaEntrada(Texto("CGC_FORNECEDOR"))},
        {f.Emissao, Texto("DATA_EMISSAO")},
        {f.Endereco, Texto("ENDERECO_FORNECEDOR")},
        {f.Bairro, Texto("BAIRRO_FORNECEDOR")},
        {f.Cep, Texto("CEP_FORNECEDOR")},
        {f.Entrada, Texto("DATA_ENTRADA")},
        {f.Cidade, Texto("CIDADE_FORNECEDOR")},
        {f.Fone, Texto("FONE_FORNECEDOR")},
        {f.Uf, Texto("UF_FORNECEDOR")},
        {f.Inscricao, Texto("IE_FORNECEDOR")}};
    if (f.Cliente) campos.push_back({f.Hora, Texto("HORA_ENTRADA")});
    ImpCamposLinha(rd_, campos, {ImprimeXx ? f.Xx : LugarCampo{}, f.Numero});
  }

  // The line of the last slice printed (the titles beside it follow it).
  int Extenso() const {
    const TFolhaNotaEntrada& f = folha_;
    int linha = f.Extenso.Linha;
    if (f.FatiasExtenso == 0) return linha;
    const std::vector<std::string> fatias = ExtensoNotaEntrada(Valor("VALOR_TOTAL"));
    for (int i = 0; i < f.FatiasExtenso && i < static_cast<int>(fatias.size()); ++i) {
      if (i > 0 && fatias[static_cast<size_t>(i)].empty()) break;
      if (i > 0) ++linha;
      rd_.Imp(linha, f.Extenso.Coluna, fatias[static_cast<size_t>(i)]);
    }
    return linha;
  }

  void Titulos(double nota, int linhaExtenso) const {
    const TFolhaNotaEntrada& f = folha_;
    if (f.Titulos == TFolhaNotaEntrada::SemTitulos) return;
    Owned<TQuery> t = AbreDaNota(ComEtiqueta(kSqlTitulosNotaEntrada, f.EtiquetaTitulos), nota);
    auto texto = [&](const char* c) { return t->FieldByName(c)->AsString(); };
    int n = 0, coluna = 1, linha = f.LinhaTitulos;
    std::string umaLinha;
    for (; !t->Eof(); t->Next(), ++n) {
      const double valor = t->FieldByName("VALOR")->AsFloat();
      if (f.Titulos == TFolhaNotaEntrada::Linha) {
        // Each title follows the one before with nothing between, as the
        // form has always printed them.
        umaLinha += texto("NUMERO_TITULO") + " - " + texto("DATA_VENCIMENTO") + " - " +
                    MoedaNotaEntrada(valor);
        continue;
      }
      if (f.Titulos == TFolhaNotaEntrada::Fluxo) {
        const std::string titulo = texto("NUMERO_TITULO") + "  " + texto("DATA_VENCIMENTO") + "  " +
                                   MoedaNotaEntrada(valor);
        if (Length(titulo) + coluna > f.FimFluxo) {
          ++linha;
          coluna = 1;
        }
        rd_.Imp(linha, coluna, titulo);
        coluna += Length(titulo) + 10;
        continue;
      }
      if (n >= f.MaximoTitulos) continue;  // read, not printed
      TFolhaNotaEntrada::LugarTitulo l =
          f.LugaresTitulos[f.Titulos == TFolhaNotaEntrada::AposExtenso ? 0
                                                                       : static_cast<size_t>(n)];
      if (f.Titulos == TFolhaNotaEntrada::AposExtenso) l.Linha = linhaExtenso + n;
      rd_.Imp(l.Linha, l.ColNumero, texto("NUMERO_TITULO"));
      rd_.Imp(l.Linha, l.ColData, texto("DATA_VENCIMENTO"));
      rd_.Imp(l.Linha, l.ColValor, Alinhada(valor));
    }
    if (!umaLinha.empty()) Imp(f.LugarLinhaTitulos, umaLinha);
  }

  // The item grid and the observations below it; false when they pass the
  // form's line limit.
  bool Itens(TQuery& itens) const {
    const TFolhaNotaEntrada& f = folha_;
    int linha = f.PrimeiraLinhaItem - 1, contadas = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
      ++linha;
      ++contadas;
      Item(itens, linha, f.ColCodigo, f.ColDescricao, f.ColQuantidade, f.ColUnitario, f.ColTotal);
      auto v = [&](const char* c) { return itens.FieldByName(c)->AsFloat(); };
      rd_.Imp(linha, f.ColUnidade, itens.FieldByName("UNIDADE_ENTRADA")->AsString());
      if (v("ALIQUOTA_ICMS") > 0)
        rd_.Imp(linha, f.ColAliquota, FormatFloat(f.FormatoAliquota, v("ALIQUOTA_ICMS")));
      if (f.ColClassificacao)
        rd_.Imp(linha, f.ColClassificacao, itens.FieldByName("CODIGO_CLASSIFICACAO")->AsString());
      if (f.ColSituacao)
        rd_.Imp(linha, f.ColSituacao, itens.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
    }
    if (f.MaximoItens > 0) {
      // The item rows alone are counted; the observations have their own
      // three lines.
      if (contadas > f.MaximoItens) return false;
      const std::string texto =
          f.ObservacoesEmUmaLinha ? TextoEmUmaLinha(Texto("OBSERVACOES")) : Texto("OBSERVACOES");
      const LugarCampo& o = f.ObservacoesFixas;
      for (int fatia = 0; fatia < 3; ++fatia) {
        std::string pedaco = Copy(texto, fatia * f.Fatia + 1, f.Fatia);
        if (fatia == 2) pedaco = Trim(pedaco);
        if (!pedaco.empty()) rd_.Imp(o.Linha + fatia, o.Coluna, pedaco);
      }
      return true;
    }
    linha += f.LinhasAposItens;
    const std::string observacoes = TextoEmUmaLinha(Texto("OBSERVACOES"));
    for (int fatia = 0; fatia < 3; ++fatia) {
      const std::string texto = Copy(observacoes, fatia * f.Fatia + 1, f.Fatia);
      if (texto.empty()) continue;
      rd_.Imp(linha++, f.ColObservacoes, texto);
      ++contadas;
    }
    return contadas <= f.Limite;
  }

  void Item(TQuery& itens, int linha, int codigo, int descricao, int quantidade, int unitario,
            int total) const {
    auto v = [&](const char* c) { return itens.FieldByName(c)->AsFloat(); };
    rd_.Imp(linha, codigo, itens.FieldByName("CODIGO_MATERIAL")->AsString());
    rd_.Imp(linha, descricao, Copy(itens.FieldByName("DESCRICAO")->AsString(), 1, 40));
    if (v("QUANTIDADE_UND") > 0)
      rd_.Imp(linha, quantidade, FormatFloat("00#.###", v("QUANTIDADE_UND")));
    if (v("VALOR_UNITARIO") > 0) ImpMoedaNotaEntrada(rd_, linha, unitario, v("VALOR_UNITARIO"));
    if (v("VALOR_TOTAL") > 0) ImpMoedaNotaEntrada(rd_, linha, total, v("VALOR_TOTAL"));
  }

  void Totais() const {
    const TFolhaNotaEntrada& f = folha_;
    const std::string linha1[5] = {MoedaNotaEntrada(Valor("BASE_CALCULO_ICMS")),
                                   MoedaNotaEntrada(Valor("VALOR_ICMS")), "0,00", "0,00",
                                   Alinhada(Valor("TOTAL_PRODUTOS"))};
    const std::string linha2[5] = {MoedaNotaEntrada(Valor("FRETE")), "0,00", "0,00",
                                   MoedaNotaEntrada(Valor("VALOR_IPI")),
                                   Alinhada(Valor("VALOR_TOTAL"))};
    for (int i = 0; i < 5; ++i) {
      rd_.Imp(f.LinhaTotais1, f.ColTotais[i], linha1[i]);
      rd_.Imp(f.LinhaTotais2, f.ColTotais[i], linha2[i]);
    }
  }

  void Transporte() const {
    const TFolhaNotaEntrada& f = folha_;
    const std::string nome = Texto("RAZAO_SOCIAL_TRANSPORTADORA");
    Imp(f.Transportadora, f.TransportadoraSemAcentos ? TiraCaracteresEspeciais(nome) : nome);
    Imp(f.TipoFrete, Texto("TIPO_FRETE"));
    if (f.Placa.Existe())
      rd_.ImpF(f.Placa.Linha, f.Placa.Coluna, Texto("PLACA_CAMINHAO"), {comp12});
    Imp(f.DocumentoTransportadora, DocumentoNotaEntrada(Texto("CGC_TRANSPORTADORA")));
    Imp(f.EnderecoTransportadora, Texto("ENDERECO_TRANSPORTADORA"));
    Imp(f.CidadeTransportadora, Texto("CIDADE_TRANSPORTADORA"));
    Imp(f.UfTransportadora, Texto("UF_TRANSPORTADORA"));
    Imp(f.InscricaoTransportadora, Texto("IE_TRANSPORTADORA"));
    Imp(f.Volumes, Texto("QUANTIDADE_VOLUMES"));
    Imp(f.EspecieVolumes, Texto("ESPECIE_VOLUMES"));
    Imp(f.PesoBruto, Alinhada(Valor("PESO_BRUTO")));
    Imp(f.PesoLiquido, Alinhada(Valor("PESO_LIQUIDO")));
  }

  void Rodape(TQuery& itens) const {
    const TFolhaNotaEntrada& f = folha_;
    Numero(f.NumeroRodape);
    if (!f.PrimeiraLinhaSegundaLista) return;
    int linha = f.PrimeiraLinhaSegundaLista;
    for (itens.First(); !itens.Eof(); itens.Next(), ++linha)
      Item(itens, linha, f.ColCodigo2, f.ColDescricao2, f.ColQuantidade2, f.ColUnitario2,
           f.ColTotal2);
  }

 private:
  TRDprint& rd_;
  const TFolhaNotaEntrada& folha_;
  TQuery& q_;
};

}  // namespace

namespace {

// The numbers drawn by the numbering delivery running now, which it keeps
// or gives back on the list's row with its job.
int gNumerosDaEntrega = -1;

}  // namespace

double NumeraNotaEntrada(TComponent* Owner, double Nota, const Variant& Empresa, double Propriedade,
                         const std::string& Etiqueta) {
  auto* lista = dynamic_cast<TOrigemNotaEntrada*>(Owner);
  double numero = 0;
  try {
    NumeraNotaTravada(Empresa, true, [&](double proxima) {
      numero = proxima;
      if (lista) lista->NumeroDaNota(numero);
      ExecutaSQL(StringReplace(kSqlNumeraNotaEntrada, "{ETIQUETA}",
                               Etiqueta.empty() ? "" : Etiqueta + " ", true, false),
                 {{"nota", Variant(numero)},
                  {"documento", Variant(numero)},
                  {"empresa", Empresa},
                  {"propriedade", Variant(Propriedade)},
                  {"sequencial_nota_entrada", Variant(Nota)}});
    });
  } catch (...) {
    if (lista) lista->NumeroDescartado();
    throw;
  }
  if (gNumerosDaEntrega >= 0)
    ++gNumerosDaEntrega;
  else if (lista)
    lista->NumeroGravado();
  return numero;
}

ClienteTransportadoraNota ClienteTransportadoraDaLista(TComponent* Owner, double Nota) {
  if (auto* lista = dynamic_cast<TOrigemNotaEntrada*>(Owner))
    return {lista->ClienteAtual(), lista->TransportadoraAtual()};
  Owned<TQuery> q = AbreDaNota(kSqlClienteTransportadoraNota, Nota);
  if (q->IsEmpty()) return {};
  return {q->FieldByName("CODIGO_CLIENTE")->AsFloat(),
          q->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat()};
}

std::vector<std::string> LinhasObservacoes(const std::string& Texto) {
  std::vector<std::string> linhas;
  std::string linha;
  for (size_t i = 0; i < Texto.size(); ++i) {
    if (Texto[i] == '\r' || Texto[i] == '\n') {
      linhas.push_back(linha);
      linha.clear();
      if (Texto[i] == '\r' && i + 1 < Texto.size() && Texto[i + 1] == '\n') ++i;
    } else {
      linha += Texto[i];
    }
  }
  if (!linha.empty()) linhas.push_back(linha);
  return linhas;
}

std::string SqlItensProdutoNotaEntrada(const std::string& Descricao, const std::string& Condicao) {
  return StringReplace(
      StringReplace(kSqlItensProdutoNotaEntrada, "{DESCRICAO}", Descricao, true, false),
      "{CONDICAO}", Condicao, true, false);
}

Owned<TQuery> AbreDaNota(const std::string& SQL, double Nota) {
  return AbreQuery(SQL, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(Nota)}});
}

std::string SqlCabecalhoNotaEntrada(bool Cliente) {
  return std::string(kSqlCabecalhoNotaEntrada) + (Cliente ? kSqlHoraEntrada : "") +
         (Cliente ? kSqlCabecalhoCliente : kSqlCabecalhoFornecedor) + kSqlCabecalhoJuncoes;
}

std::string SqlItensNotaEntrada(const std::string& ColunasExtras) {
  return std::string(kSqlItensNotaEntrada) + ColunasExtras + kSqlItensNotaEntradaOrigem;
}

double EmpresaNotaEntrada(double Nota, const std::string& Etiqueta) {
  Owned<TQuery> q =
      AbreQuery(ComEtiqueta(kSqlEmpresaNotaEntrada, Etiqueta), {{"nota_entrada", Variant(Nota)}});
  return q->IsEmpty() ? 0 : q->FieldByName("codigo_empresa")->AsFloat();
}

std::string DocumentoNotaEntrada(const std::string& Documento) {
  const std::string digitos = SomenteNumeros(Documento);
  return PontuaDocumento(digitos, Length(digitos) > 11);
}

std::string MoedaNotaEntrada(double Valor) { return FormatFloat("###,###,##0.00", Valor); }

void ImpMoedaNotaEntrada(TRDprint& RD, int Linha, int Coluna, double Valor) {
  RD.ImpD(Linha, Coluna + 9, MoedaNotaEntrada(Valor));
}

std::vector<std::string> ExtensoNotaEntrada(double Valor) {
  TExtenso extenso(nullptr);
  extenso.Value = Valor;
  const std::string texto = UpperCase(extenso.Text());
  std::vector<std::string> fatias;
  // The accented letters lose their accents after the cut and are upper-cased
  // again: upper-casing only a to z printed "MILHoES".
  for (int de = 1; de <= std::max(Length(texto), 1); de += 80)
    fatias.push_back(UpperCase(TiraCaracteresEspeciais(Copy(texto, de, 80))));
  while (fatias.size() < 3) fatias.emplace_back();
  return fatias;
}

void ConfiguraNotaEntrada(TRDprint& RD) {
  if (RD.Tag != 0) return;
  // A cancel keeps the printer as the component had it and prints there: the
  // clerk cancels to keep its settings, not to drop the note.
  RD.Setup();
  RD.Tag = 1;
}

void EntregaNotaEntrada(TRDprint& RD, const std::function<void()>& Imprime, bool Configura) {
  // The set-up waits for the clerk: he answers it before the run's
  // transaction opens, so that no other workstation waits on him.
  if (Configura) ConfiguraNotaEntrada(RD);
  EntregaNaTransacao(RD, Imprime);
}

void EntregaNotaEntrada(TRDprint& RD, const std::function<void()>& Imprime) {
  EntregaNotaEntrada(RD, Imprime, true);
}

void EntregaNotaNumerada(TComponent* Owner, TRDprint& RD, const std::function<void()>& Imprime) {
  auto* lista = dynamic_cast<TOrigemNotaEntrada*>(Owner);
  const int antes = gNumerosDaEntrega;
  gNumerosDaEntrega = 0;
  int numeros = 0;
  try {
    EntregaNotaEntrada(RD, Imprime, false);
    numeros = gNumerosDaEntrega;
  } catch (...) {
    numeros = gNumerosDaEntrega;
    gNumerosDaEntrega = antes;
    if (lista && numeros > 0) lista->NumeroDescartado();
    throw;
  }
  gNumerosDaEntrega = antes;
  if (lista && numeros > 0) lista->NumeroGravado();
}

void MarcaNotaEntradaImpressa(double Nota, const std::string& Etiqueta) {
  ExecutaSQL(StringReplace(kSqlMarcaNotaEntradaImpressa, "{ETIQUETA}",
                           Etiqueta.empty() ? "" : Etiqueta + " ", true, false),
             {{"SEQUENCIAL_NOTA_ENTRADA", Variant(Nota)}});
}

void RecusaNotaEntradaLonga() { RecusaCorrida("A nota possui mais itens que o permitido!"); }

namespace {

Owned<TQuery> AbreItensDaFolha(double Nota, const TFolhaNotaEntrada& Folha) {
  std::string itens = SqlItensNotaEntrada(Folha.Classificacao ? kSqlItensClassificacao : "");
  if (Folha.ValorUnitarioDoItem)
    itens = SubstituiTexto(itens, "I.VALOR_UNITARIO_ITEM VALOR_UNITARIO", "I.VALOR_UNITARIO");
  return AbreDaNota(ComEtiqueta(itens, Folha.EtiquetaItens), Nota);
}

// A note with more item rows than the form holds is refused before the
// list's set-up is asked: the clerk chooses no printer for a note that will
// not print, and the set-up stays for the next one that does.
void ConfereItensDaFolha(double Nota, const TFolhaNotaEntrada& Folha) {
  if (Folha.MaximoItens <= 0) return;
  Owned<TQuery> q = AbreItensDaFolha(Nota, Folha);
  int contadas = 0;
  for (; !q->Eof(); q->Next()) ++contadas;
  if (contadas > Folha.MaximoItens) RecusaNotaEntradaLonga();
}

void ImprimeNaFolha(double Nota, TRDprint& RD, const TFolhaNotaEntrada& Folha, TQuery& Cabecalho) {
  TQuery* cabecalho = &Cabecalho;
  Impressao nota(RD, Folha, *cabecalho);
  nota.Numero_ = cabecalho->FieldByName("NOTA_ENTRADA")->AsFloat();
  const Variant empresa = cabecalho->FieldByName("CODIGO_EMPRESA")->AsVariant();
  if (Folha.ProximoNumero && cabecalho->FieldByName("USO_INTERNO")->AsString() != "I") {
    Owned<TQuery> proxima =
        AbreQuery(ComEtiqueta(kSqlProximaNotaEntrada, Folha.Etiqueta), {{"empresa", empresa}});
    nota.Numero_ = proxima->IsEmpty() ? 0 : proxima->FieldByName("nota_entrada")->AsFloat();
  }
  if (Folha.XxPorParametro) {
    Owned<TQuery> p = AbreQuery(kSqlParametrosEmpresa, {{"CODIGO_EMPRESA", empresa}});
    const int tipo = p->IsEmpty() ? 0 : p->FieldByName("IMPRIME_TIPO_NOTA")->AsInteger();
    nota.ImprimeXx = tipo == 2 || tipo == 3;
  }
  nota.Cabecalho();
  nota.Titulos(Nota, nota.Extenso());
  Owned<TQuery> q = AbreItensDaFolha(Nota, Folha);
  if (!nota.Itens(*q)) RecusaNotaEntradaLonga();
  nota.Totais();
  nota.Transporte();
  nota.Rodape(*q);
  // One note, one page: the form is not fed on to an empty one before the
  // job is closed (EntregaNotaEntrada).
  MarcaNotaEntradaImpressa(Nota, Folha.Etiqueta);
}

}  // namespace

void ImprimeNotaEntradaFolha(double Nota, TRDprint& RD, const TFolhaNotaEntrada& Folha) {
  Owned<TQuery> cabecalho =
      AbreDaNota(ComEtiqueta(SqlCabecalhoNotaEntrada(Folha.Cliente), Folha.Etiqueta), Nota);
  RD.TamanhoQteLinhas = Folha.Linhas;
  RD.TamanhoQteColunas = Folha.Colunas;
  RD.TamanhoQteLPP = Folha.Espacamento;
  RD.FonteTamanhoPadrao = S20cpp;
  if (Folha.Gerenciador != TFolhaNotaEntrada::ComoEsta)
    RD.UsaGerenciadorImpr = Folha.Gerenciador == TFolhaNotaEntrada::ComGerenciador;
  RD.Abrir();
  // The form's own set-up on every print; a cancel prints as the list's first
  // set-up does (ConfiguraNotaEntrada).
  if (Folha.SetupAoAbrir) RD.Setup();
  if (cabecalho->IsEmpty()) {
    // Nothing to print: the job is dropped rather than left open.
    RD.Descartar();
    return;
  }
  ConfereAntesDaCorrida(RD, [&] { ConfereItensDaFolha(Nota, Folha); });
  EntregaNotaEntrada(RD, [&] { ImprimeNaFolha(Nota, RD, Folha, *cabecalho); });
}

}  // namespace vorta
