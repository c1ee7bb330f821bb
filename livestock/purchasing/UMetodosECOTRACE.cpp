#include "livestock/purchasing/UMetodosECOTRACE.h"

#include <initializer_list>

namespace vorta {

namespace {

struct CampoECOTRACE {
  const char* Coluna;
  TJSONTipoCampo Tipo;
  const char* Chave;
};

using T = TJSONTipoCampo;

// A list in the order of its entries, each entry keyed by its column.
TMapeamentoJSON Lista(std::initializer_list<CampoECOTRACE> campos) {
  TMapeamentoJSON lista;
  for (const CampoECOTRACE& c : campos)
    lista.push_back({c.Coluna, std::make_unique<TDeDadosParaJSON>(c.Coluna, c.Chave, c.Tipo)});
  return lista;
}

}  // namespace

// Built with the library's load, in this order, and freed with its unload.
const TMapeamentoJSON CamposEscalaAbateEcotrace = Lista({
    {"NUMERO_ORDEM_PRODUCAO", T::tpString, "nr_op"},
    {"DATA_ABATE", T::tpDate, "dt_abate"},
    {"CNPJ_FRIGORIFICO", T::tpString, "cnpj_emp_destino"},
    {"PROPRIEDADE_RURAL", T::tpString, "faz_nome"},
    {"NUMERO_CAR", T::tpString, "faz_num_car"},
    {"INCRA", T::tpString, "faz_num_incra"},
    {" ", T::tpString, "faz_num_lar_lau"},
    {" ", T::tpString, "faz_num_licenca_ambiental"},
    {" ", T::tpString, "faz_num_licenca_operacao"},
    {"NIRF", T::tpString, "faz_num_nirf"},
    {" ", T::tpString, "faz_num_sisbov"},
    {"PROPRIEDADE_ENDERECO", T::tpString, "faz_endereco"},
    {"PROPRIEDADE_CIDADE", T::tpString, "faz_cidade"},
    {"PROPRIEDADE_ESTADO", T::tpString, "faz_estado"},
    {"PROPRIEDADE_CEP", T::tpString, "faz_cep"},
    {"ID_LOTE_ECOTRACE", T::tpString, "nr_lote_abate"},
    {"SEQUENCIA", T::tpString, "nr_escala_abate"},
    {"SEQUENCIA_INICIAL_LOTE", T::tpString, "nr_seq_abate"},
    {"CURRAIS", T::tpString, "nr_currais"},
    {"SIGLA", T::tpString, "mercado"},
    {"QUANTIDADE", T::tpInteger, "qtde"},
    {"ESPECIE", T::tpString, "tipo_animal"},
    {"GTAS", T::tpString, "gtas"},
    {"NOME_PRODUTOR", T::tpString, "prod_nome_razaosocial"},
    {"CNPJ_PROPRIEDADE", T::tpString, "prod_cpf_cnpj"},
    {"INSCRICAO_PRODUTOR", T::tpString, "prod_num_ie"},
    {"NUMERO_RG", T::tpString, "prod_rg"},
    {"RG_ORGAO_EMISSOR", T::tpString, "prod_rg_orgaoemissor"},
    {"DATA_NASCIMENTO_FORNECEDOR", T::tpDate, "prod_dt_nascimento"},
    {"ENDERECO", T::tpString, "prod_endereco"},
    {"CIDADE", T::tpString, "prod_cidade"},
    {"UF", T::tpString, "prod_estado"},
    {"CEP", T::tpString, "prod_cep"},
    {"E_MAIL", T::tpString, "prod_email"},
    {" ", T::tpDate, "dt_alteracao_escala"},
    {"NUMERO_MONITORAMENTO_TAC", T::tpString, "id_monitoramento"},
});

const TMapeamentoJSON CamposNotaProdutorEcotrace = Lista({
    {"CHAVE_ACESSO", T::tpString, "chave"},
    {"NUMERO_NOTA_FISCAL_PRODUTOR", T::tpString, "numero"},
    {"SERIE", T::tpString, "serie"},
});

const TMapeamentoJSON CamposAnimalAbatidoEcotrace = Lista({
    {"id_acabamento", T::tpInteger, "in_id_acabamento"},
    {"id_conformacao", T::tpInteger, "in_id_conformacao"},
    {"id_contusao", T::tpInteger, "in_flag_contusao"},
    {"data_abate", T::tpDate, "in_dt_abate"},
    {"id_destino_abate", T::tpInteger, "in_id_destino_abate"},
    {"id_destino_mercado", T::tpNumeric, "in_id_destino_mercado"},
    {"st_genero_animal", T::tpString, "in_st_genero_animal"},
    {"st_forn_cpf_cnpj", T::tpString, "in_st_forn_cpf_cnpj"},
    {"id_escala_abate", T::tpInteger, "in_nr_escala_abate"},
    {"id_empresa_abate", T::tpString, "in_id_empresa_abate"},
    {"st_forn_ie", T::tpString, "in_st_forn_ie"},
    {"id_status_integracao", T::tpInteger, "in_id_status_integracao"},
    {"nr_banda", T::tpInteger, "in_nr_banda"},
    {"id_maturidade", T::tpInteger, "in_id_maturidade"},
    {"nr_lote_abate", T::tpString, "in_nr_lote_abate"},
    {"id_raca", T::tpInteger, "in_id_raca"},
    {"nr_sequencial", T::tpInteger, "in_nr_sequencial"},
    {"nr_sequencial_final", T::tpInteger, "in_nr_sequencial_final"},
    {"st_sisbov", T::tpString, "in_st_sisbov"},
    {"st_chip", T::tpString, "in_st_chip"},
    {"peso", T::tpNumeric, "in_peso"},
    {"in_dif", T::tpString, "in_dif"},
    {"cod_barra_ind", T::tpString, "in_cod_barra_ind"},
});

const TMapeamentoJSON CamposCarcacaLoteEcotrace = Lista({
    {"DATA_ABATE", T::tpDate, "in_dt_abate"},
    {"SEQUENCIA", T::tpInteger, "in_nr_sequencial"},
    {"CARCACA", T::tpInteger, "in_nr_banda"},
    {"PESO", T::tpNumeric, "in_peso"},
    {"ID_LOTE_ECOTRACE", T::tpString, "in_nr_lote_abate"},
});

const TMapeamentoJSON CamposCarcacaSemLoteEcotrace = Lista({
    {"DATA_ABATE", T::tpDate, "in_dt_abate"},
    {"SEQUENCIA", T::tpInteger, "in_nr_sequencial"},
    {"CARCACA", T::tpInteger, "in_nr_banda"},
    {"PESO", T::tpNumeric, "in_peso"},
});

const TMapeamentoJSON CamposCarcacaSemPesoEcotrace = Lista({
    {"DATA_ABATE", T::tpDate, "in_dt_abate"},
    {"SEQUENCIA", T::tpInteger, "in_nr_sequencial"},
    {"CARCACA", T::tpInteger, "in_nr_banda"},
    {"ID_LOTE_ECOTRACE", T::tpString, "in_nr_lote_abate"},
});

const TMapeamentoJSON CamposConsultaLoteEcotrace = Lista({
    {"data_abate", T::tpDate, "v_dt_abate"},
    {"st_forn_cpf_cnpj", T::tpString, "v_forn_cpf_cnpj"},
    {"st_forn_ie", T::tpString, "v_forn_ie"},
    {"forn_nfs", T::tpString, "v_forn_nfes"},
    {"nr_lote_abate", T::tpString, "v_nr_lote_abate"},
    {"nr_sequencial", T::tpInteger, "v_nr_sequencial"},
    {"nr_sequencial_final", T::tpInteger, "v_nr_sequencial_final"},
    {"id_escala_abate", T::tpInteger, "v_nr_escala_abate"},
});

const TMapeamentoJSON CamposLadoCarcacaEcotrace = Lista({
    {"dt_abate", T::tpDate, "in_dt_abate"},
    {"nr_sequencial", T::tpInteger, "in_nr_sequencial"},
    {"nr_lote_abate", T::tpString, "in_nr_lote_abate"},
    {"nr_lado", T::tpInteger, "in_nr_lado"},
});

}  // namespace vorta
